#pragma once
// MirraColorConvert: RGB to HSL and back, all channels in 0 ... 1 (hue 1 = 360 degrees). Static.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Vector3.h"

namespace studio {

class MirraColorConvert {
public:
    // Alpha 1.
    static engine::Color Hsl2Rgb(float hue, float saturation, float lightness);
    static engine::Color Hsl2Rgb(engine::Vector3 hsl);
    // (hue, saturation, lightness); alpha is ignored.
    static engine::Vector3 Rgb2Hsl(engine::Color rgb);
    // One channel of Hsl2Rgb.
    static float H2Rgb(float t1, float t2, float h);
};

} // namespace studio
