#pragma once
// MirraTweenColor: a tween component changing the whole colour of its object's UI image, else its UI text,
// else its renderer's material. Owned by the engine; it lives with its object.

#include "runtime/engine/math/Color.h"
#include "studio/ui/MirraColorRange.h"
#include "studio/ui/MirraTweenBase.h"

namespace studio {

class MirraTweenColor : public MirraTweenBase {
    HF_COMPONENT(MirraTweenColor, "studio::MirraTweenColor")
public:
    MirraTweenColor() = default;
    MirraTweenColor(const MirraTweenColor&) = default;

    MirraColorRange colorRange{engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1)};

    void TweenInit(bool reversed) override;
    std::optional<tween::TweenHandle> TweenRun(bool reversed, float time) override;
};

} // namespace studio
