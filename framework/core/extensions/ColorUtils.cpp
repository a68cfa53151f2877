/*
 * Converts colours between float components, hexadecimal text, integer components from 0 to 255
 * and hue, saturation and value. Most conversions work on the integers: R, G, B and A take a
 * colour apart, and FromArgb divides by 255 to put it together again. The hue code splits the
 * colour circle into six sectors of 60 degrees, which GetHue maps to an angle and ColorFromHSV
 * maps back.
 */
#include "framework/core/extensions/ColorUtils.h"

#include "runtime/engine/render/Texture2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fw {

namespace {
// Reads two digits starting at `at`, the high one first: "7F" gives 7 * 16 + 15 = 127. The length
// is tested before any character is read.
int HexByte(const std::string& hex, std::size_t at) {
    if (at + 2 > hex.size()) {
        throw std::out_of_range("hex colour text too short: \"" + hex + "\"");
    }
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = hex[i];
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            throw std::invalid_argument("not a hexadecimal colour: \"" + hex + "\"");
        }
        value = value * 16 + digit;
    }
    return value;
}
double RoundEven(double v) {
    return std::nearbyint(v);
}
} // namespace

std::string ColorUtils::ColorToHex(const engine::Color32& color, bool alpha) {
    std::string text = fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
    if (alpha) {
        text += fmt::format("{:02X}", color.a);
    }
    return text;
}

void ColorUtils::SetTextureColor(engine::Texture2D* texture, const engine::Color& color) {
    for (int x = 0; x < texture->width(); ++x) {
        for (int y = 0; y < texture->height(); ++y) {
            texture->SetPixel(x, y, color);
        }
    }
}

engine::Color ColorUtils::HexToColor(const std::string& hex) {
    const int r = HexByte(hex, 0);
    const int g = HexByte(hex, 2);
    const int b = HexByte(hex, 4);
    // A seventh character alone makes HexByte throw, since alpha needs two; characters after the
    // eighth are ignored.
    const int a = hex.size() > 6 ? HexByte(hex, 6) : 255;
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

engine::Color ColorUtils::FromArgb(int alpha, int red, int green, int blue) {
    return engine::Color(red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f);
}

float ColorUtils::GetHue(const engine::Color& c) {
    const int r = R(c) % 256;
    const int g = G(c) % 256;
    const int b = B(c) % 256;
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    // Greys leave here, which also keeps the divisions by d below from dividing by zero.
    if (max == min) {
        return 0.0f;
    }
    const float d = static_cast<float>(max - min);
    float hue = 0.0f;
    if (r == max) {
        // Adding 6 instead of 0 keeps the angle positive when blue exceeds green. Components 255,
        // 127, 0 give about 6.5 * 60 = 390, which the wrap below brings to about 30.
        hue = (static_cast<float>(g - b) / d + 6.0f) * 60.0f;
    }
    // These are separate tests, so on a tie the later one wins: for yellow, red first gives 420,
    // then green replaces it with 60.
    if (g == max) {
        hue = (static_cast<float>(b - r) / d + 2.0f) * 60.0f;
    }
    if (b == max) {
        hue = (static_cast<float>(r - g) / d + 4.0f) * 60.0f;
    }
    if (hue > 360.0f) {
        hue -= 360.0f;
    }
    return hue;
}

void ColorUtils::ColorToHSV(const engine::Color& color, double& hue, double& saturation, double& value) {
    const int max = std::max({R(color), G(color), B(color)});
    const int min = std::min({R(color), G(color), B(color)});
    hue = GetHue(color);
    // Black has a maximum of 0 and would divide by zero, so its saturation is set to 0.
    saturation = max == 0 ? 0.0 : 1.0 - static_cast<double>(min) / max;
    value = max / 255.0;
}

engine::Color ColorUtils::ColorFromHSV(double hue, double saturation, double value) {
    // i is the sector and f the position within it. Hue 90 with full saturation and value gives i
    // = 1, f = 0.5, v = 255, p = 0 and q = 127.5 rounded to 128, hence the colour 128, 255, 0.
    const int i = static_cast<int>(std::floor(hue / 60.0));
    const double f = hue / 60.0 - std::floor(hue / 60.0);
    const double V = value * 255.0;
    const int v = static_cast<int>(RoundEven(V));
    const int p = static_cast<int>(RoundEven(V * (1.0 - saturation)));
    const int q = static_cast<int>(RoundEven(V * (1.0 - f * saturation)));
    const int t = static_cast<int>(RoundEven(V * (1.0 - (1.0 - f) * saturation)));
    // The remainder makes a hue of 360 (i = 6) select the same sector as 0.
    switch (i % 6) {
    case 0:
        return FromArgb(255, v, t, p);
    case 1:
        return FromArgb(255, q, v, p);
    case 2:
        return FromArgb(255, p, v, t);
    case 3:
        return FromArgb(255, p, q, v);
    case 4:
        return FromArgb(255, t, p, v);
    default:
        return FromArgb(255, v, p, q);
    }
}

engine::Color ColorUtils::RGB2GRAY(const engine::Color& c) {
    // Squeezes the weighted brightness into a narrow band: black becomes 107 and white 183.
    const int level = static_cast<int>(((0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 0.3f + 0.42f) * 255.0f);
    return FromArgb(A(c), level, level, level);
}

engine::Color ColorUtils::RGB2GRAYBlack(const engine::Color& c) {
    // The same weights with a lower offset, then halved, for a darker band: black becomes 44 and
    // white 82.
    const int level =
        static_cast<int>(((0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 0.3f + 0.35f) * 0.5f * 255.0f);
    return FromArgb(A(c), level, level, level);
}

engine::Color ColorUtils::Opposite(const engine::Color& c) {
    return FromArgb(A(c), 255 - R(c), 255 - G(c), 255 - B(c));
}

} // namespace fw
