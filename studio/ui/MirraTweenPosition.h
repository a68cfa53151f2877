#pragma once
// MirraTweenPosition: a tween component moving its object, in local or world coordinates. Owned by the
// engine; it lives with its object.

#include "studio/ui/MirraTweenBase.h"
#include "studio/ui/MirraVector3Range.h"

namespace studio {

class MirraTweenPosition : public MirraTweenBase {
    HF_COMPONENT(MirraTweenPosition, "studio::MirraTweenPosition")
public:
    MirraTweenPosition() = default;
    MirraTweenPosition(const MirraTweenPosition&) = default;

    MirraVector3Range positionRange{engine::Vector3(0, 0, 0), engine::Vector3(1, 1, 1)};
    bool isLocal = true;

    void TweenInit(bool reversed) override;
    std::optional<tween::TweenHandle> TweenRun(bool reversed, float time) override;
};

} // namespace studio
