#pragma once
// Colour conversions: hexadecimal text, integer components, hue/saturation/value and greys.
// Integer components are component x 255 truncated towards zero.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Color32.h"

#include <cmath>
#include <limits>
#include <string>

namespace engine {
class Texture2D;
}

namespace fw {

struct ColorUtils {
    // "RRGGBB", or "RRGGBBAA" with alpha; upper-case, no prefix.
    static std::string ColorToHex(const engine::Color32& color, bool alpha = false);
    // Characters 0-5 as r, g, b, 6-7 as alpha when longer than 6 (else opaque). Throws
    // std::invalid_argument on a character that is not hexadecimal (a leading '#' included) and
    // std::out_of_range on a text shorter than six characters.
    static engine::Color HexToColor(const std::string& hex);
    // Every pixel becomes `color`, column by column. The texture is not uploaded: the caller
    // applies it.
    static void SetTextureColor(engine::Texture2D* texture, const engine::Color& color);
    static engine::Color FromArgb(int alpha, int red, int green, int blue);
    static int R(const engine::Color& col) { return static_cast<int>(col.r * 255.0f); }
    static int G(const engine::Color& col) { return static_cast<int>(col.g * 255.0f); }
    static int B(const engine::Color& col) { return static_cast<int>(col.b * 255.0f); }
    static int A(const engine::Color& col) { return static_cast<int>(col.a * 255.0f); }
    // Degrees; pure red gives 360, any grey 0.
    static float GetHue(const engine::Color& c);
    static void ColorToHSV(const engine::Color& color, double& hue, double& saturation, double& value);
    static engine::Color ColorFromHSV(double hue, double saturation, double value);
    static engine::Color RGB2GRAY(const engine::Color& c);
    static engine::Color RGB2GRAYBlack(const engine::Color& c);
    static engine::Color Opposite(const engine::Color& c);
};

struct ColorExtensions {
    // Through the engine's 32-bit conversion (clamped, scaled, rounded); alpha by default.
    static std::string ToHex(const engine::Color& color, bool alpha = true) {
        return ColorUtils::ColorToHex(engine::Color32(color), alpha);
    }
};

struct GeomUtils {
    // Into [-360, 360]: 720 -> 360, 725 -> 5, -400 -> -40, -720 -> -360; an angle within the range
    // stays as it is. A NaN or infinite angle gives NaN.
    static float ClampDegrees(float angle) {
        if (angle > 360.0f) {
            const float rest = std::fmod(angle, 360.0f);
            return rest == 0.0f ? 360.0f : rest;
        }
        if (angle < -360.0f) {
            const float rest = std::fmod(angle, 360.0f);
            return rest == 0.0f ? -360.0f : rest;
        }
        return std::isfinite(angle) ? angle : std::numeric_limits<float>::quiet_NaN();
    }
};

} // namespace fw
