#pragma once
// MirraColorBlend: combines two colours for recolouring: multiply, and hue replacement with an
// optional lift of low saturations and pull-down of high values. Static; main thread.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Vector3.h"

namespace studio {

class MirraColorBlend {
public:
    using BlendAlgorithm = engine::Color (*)(engine::Color colorA, engine::Color colorB);

    // Per channel, alpha included.
    static engine::Color Multiply(engine::Color colorA, engine::Color colorB);
    // Red, green and blue multiplied; the alpha of colorA.
    static engine::Color Multiply_NoAlpha(engine::Color colorA, engine::Color colorB);
    // The colour's hue replaced (alpha 1).
    static engine::Color ReplaceHue(engine::Color color, float hue);
    // colorA with the hue of colorB.
    static engine::Color ReplaceHue(engine::Color colorA, engine::Color colorB);
    // x of each fix is a threshold, y a factor, z an offset: a saturation below saturationFix.x
    // becomes z + y * S; a value above lightFix.x becomes z + y * V.
    static engine::Color ReplaceHue(engine::Color color, float hue, engine::Vector3 saturationFix,
                                    engine::Vector3 lightFix);
    static engine::Color ReplaceHue(engine::Color colorA, engine::Color colorB, engine::Vector3 saturationFix,
                                    engine::Vector3 lightFix);
};

} // namespace studio
