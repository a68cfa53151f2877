#pragma once
// MirraTweenAnchoredPosition: a tween component moving the anchored position of its object's UI rectangle;
// nothing on an object without one. Owned by the engine; it lives with its object.

#include "studio/ui/MirraTweenBase.h"
#include "studio/ui/MirraVector3Range.h"

namespace studio {

class MirraTweenAnchoredPosition : public MirraTweenBase {
    HF_COMPONENT(MirraTweenAnchoredPosition, "studio::MirraTweenAnchoredPosition")
public:
    MirraTweenAnchoredPosition() = default;
    MirraTweenAnchoredPosition(const MirraTweenAnchoredPosition&) = default;

    MirraVector3Range positionRange{engine::Vector3(0, 0, 0), engine::Vector3(1, 1, 1)};

    void TweenInit(bool reversed) override;
    std::optional<tween::TweenHandle> TweenRun(bool reversed, float time) override;
};

} // namespace studio
