/*
 * Recolours by componentwise multiplication or by a trip through HSV, where the hue is swapped and
 * saturation and value are kept or adjusted. The overloads taking two colours only extract a hue
 * from the second and hand it to the overload taking a number.
 */
#include "studio/ui/MirraColorBlend.h"

namespace studio {

using engine::Color;

Color MirraColorBlend::Multiply(Color a, Color b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

Color MirraColorBlend::Multiply_NoAlpha(Color a, Color b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a); }

Color MirraColorBlend::ReplaceHue(Color color, float hue) {
    float h = 0;
    float s = 0;
    float v = 0;
    Color::RGBToHSV(color, h, s, v);
    return Color::HSVToRGB(hue, s, v);
}

Color MirraColorBlend::ReplaceHue(Color colorA, Color colorB) {
    float h = 0;
    float s = 0;
    float v = 0;
    Color::RGBToHSV(colorB, h, s, v);
    return ReplaceHue(colorA, h);
}

Color MirraColorBlend::ReplaceHue(Color color, float hue, engine::Vector3 saturationFix, engine::Vector3 lightFix) {
    float h = 0;
    float s = 0;
    float v = 0;
    Color::RGBToHSV(color, h, s, v);
    // The thresholds are strict and work in opposite directions: low saturation is remapped, high
    // value is remapped. With saturationFix (0.5, 0.5, 0.25), a saturation of 0.3 becomes 0.25 +
    // 0.5 * 0.3 = 0.4, while 0.5 stays as it is.
    if (s < saturationFix.x) {
        s = saturationFix.z + saturationFix.y * s;
    }
    if (v > lightFix.x) {
        v = lightFix.z + lightFix.y * v;
    }
    return Color::HSVToRGB(hue, s, v);
}

Color MirraColorBlend::ReplaceHue(Color colorA, Color colorB, engine::Vector3 saturationFix,
                                  engine::Vector3 lightFix) {
    float h = 0;
    float s = 0;
    float v = 0;
    Color::RGBToHSV(colorB, h, s, v);
    return ReplaceHue(colorA, h, saturationFix, lightFix);
}

} // namespace studio
