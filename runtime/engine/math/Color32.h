#pragma once
// Color32: an RGBA colour in bytes (pixels, packed vertex colours). Converting from Color clamps
// each channel to [0,1] and rounds channel * 255 half-to-even; converting back divides by 255.
// A plain value; == is exact.

#include "runtime/engine/math/Color.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    uint8_t& operator[](int index);
    uint8_t operator[](int index) const;

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t);

    // A NaN channel gives 0.
    static uint8_t ToByte(float channel) {
        if (std::isnan(channel)) {
            return 0;
        }
        return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }

    constexpr bool operator==(const Color32&) const = default;

    // "RGBA(255, 0, 0, 255)".
    std::string ToString() const;
};

} // namespace engine
