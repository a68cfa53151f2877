#pragma once
// MirraTweenRotate: a tween component turning its object through Euler angles (degrees), locally or in world
// space. Owned by the engine; it lives with its object.

#include "studio/ui/MirraTweenBase.h"
#include "studio/ui/MirraVector3Range.h"

namespace studio {

class MirraTweenRotate : public MirraTweenBase {
    HF_COMPONENT(MirraTweenRotate, "studio::MirraTweenRotate")
public:
    MirraTweenRotate() = default;
    MirraTweenRotate(const MirraTweenRotate&) = default;

    MirraVector3Range angleRange{engine::Vector3(0, 0, 0), engine::Vector3(1, 1, 1)};
    bool isLocal = true;

    void TweenInit(bool reversed) override;
    std::optional<tween::TweenHandle> TweenRun(bool reversed, float time) override;
};

} // namespace studio
