#pragma once
// MirraTweenAlpha: a tween component fading the alpha of its object's UI image, else its UI text, else its
// renderer's material, clamped into [0, 1]. Owned by the engine; it lives with its object.

#include "studio/ui/MirraFloatRange.h"
#include "studio/ui/MirraTweenBase.h"

namespace studio {

class MirraTweenAlpha : public MirraTweenBase {
    HF_COMPONENT(MirraTweenAlpha, "studio::MirraTweenAlpha")
public:
    MirraTweenAlpha() = default;
    MirraTweenAlpha(const MirraTweenAlpha&) = default;

    MirraFloatRange alphaRange{0.0f, 1.0f};

    void TweenInit(bool reversed) override;
    std::optional<tween::TweenHandle> TweenRun(bool reversed, float time) override;
};

} // namespace studio
