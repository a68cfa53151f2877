/*
 * Converts between RGB and HSL with hue as a fraction of a turn. Going to RGB, two bounds are
 * derived from saturation and lightness, and H2Rgb is sampled at three hues a third of a turn
 * apart.
 */
#include "studio/ui/MirraColorConvert.h"

#include <algorithm>

namespace studio {

namespace {
constexpr float kThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;
} // namespace

engine::Color MirraColorConvert::Hsl2Rgb(float hue, float saturation, float lightness) {
    if (saturation == 0.0f) {
        return engine::Color(lightness, lightness, lightness, 1.0f);
    }
    // t2 is the highest channel and t1 the lowest, placed evenly around the lightness. Saturation
    // 1 and lightness 0.5 give t2 = 1 and t1 = 0.
    const float t2 = lightness < 0.5f ? lightness * (1.0f + saturation)
                                      : lightness + saturation - lightness * saturation;
    const float t1 = 2.0f * lightness - t2;
    return engine::Color(H2Rgb(t1, t2, hue + kThird), H2Rgb(t1, t2, hue), H2Rgb(t1, t2, hue - kThird), 1.0f);
}

engine::Color MirraColorConvert::Hsl2Rgb(engine::Vector3 hsl) { return Hsl2Rgb(hsl.x, hsl.y, hsl.z); }

engine::Vector3 MirraColorConvert::Rgb2Hsl(engine::Color rgb) {
    const float max = std::max({rgb.r, rgb.g, rgb.b});
    const float min = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = max - min;
    const float l = (max + min) * 0.5f;
    // Greys have no hue. Returning here also keeps a zero delta out of the divisions below.
    if (delta == 0.0f) {
        return engine::Vector3(0.0f, 0.0f, l);
    }
    const float s = l < 0.5f ? delta / (max + min) : delta / (2.0f - max - min);
    const float dR = ((max - rgb.r) / 6.0f + delta / 2.0f) / delta;
    const float dG = ((max - rgb.g) / 6.0f + delta / 2.0f) / delta;
    const float dB = ((max - rgb.b) / 6.0f + delta / 2.0f) / delta;
    float h = 0.0f;
    // The largest channel picks the sector. For (1, 0.5, 0), dB - dG = 0.6667 - 0.5833 = 0.0833,
    // or 30 degrees.
    if (rgb.r == max) {
        h = dB - dG;
    } else if (rgb.g == max) {
        h = kThird + dR - dB;
    } else {
        h = kTwoThirds + dG - dR;
    }
    if (h < 0.0f) {
        h += 1.0f;
    } else if (h > 1.0f) {
        h -= 1.0f;
    }
    return engine::Vector3(h, s, l);
}

float MirraColorConvert::H2Rgb(float t1, float t2, float h) {
    // The caller shifts the hue by a third either way, so one wrap brings it back into range.
    if (h < 0.0f) {
        h += 1.0f;
    }
    if (h > 1.0f) {
        h -= 1.0f;
    }
    if (6.0f * h < 1.0f) {
        return t1 + (t2 - t1) * 6.0f * h;
    }
    if (2.0f * h < 1.0f) {
        return t2;
    }
    if (3.0f * h < 2.0f) {
        return t1 + (t2 - t1) * (kTwoThirds - h) * 6.0f;
    }
    return t1;
}

} // namespace studio
