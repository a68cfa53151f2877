#pragma once
// MirraTweenScale: a tween component pulsing the local scale of its object. Owned by the engine; it lives
// with its object.

#include "studio/ui/MirraTweenBase.h"
#include "studio/ui/MirraVector3Range.h"

namespace studio {

class MirraTweenScale : public MirraTweenBase {
    HF_COMPONENT(MirraTweenScale, "studio::MirraTweenScale")
public:
    MirraTweenScale() = default;
    MirraTweenScale(const MirraTweenScale&) = default;

    MirraVector3Range scaleRange{engine::Vector3(1, 1, 1), engine::Vector3(1.1f, 1.1f, 1.1f)};

    void TweenInit(bool reversed) override;
    std::optional<tween::TweenHandle> TweenRun(bool reversed, float time) override;
};

} // namespace studio
