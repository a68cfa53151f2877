/*
 * Converts colours between RGB and HSV and between gamma and linear space, and provides checked
 * channel access and text. Both HSV directions divide the hue circle into six sectors, scaling a
 * hue of 0..1 to 0..6. RGBToHSV only picks the dominant channel; HsvHelper does the arithmetic.
 */
#include "runtime/engine/math/Color.h"

#include "runtime/engine/math/MathFormat.h"

#include <stdexcept>

namespace engine {

float& Color::operator[](int index) {
    switch (index) {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw std::out_of_range("Color index must be 0..3, got " + std::to_string(index));
    }
}

// The const_cast only reuses the switch above, which writes nothing; the channel is returned by
// value.
float Color::operator[](int index) const {
    return const_cast<Color&>(*this)[index];
}

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    Color c = white();
    if (S == 0.0f) {
        c.r = c.g = c.b = V;
        return c;
    }
    if (V == 0.0f) {
        c.r = c.g = c.b = 0.0f;
        return c;
    }
    // With H 0.25 and S and V 1, h6 is 1.5: sector 1, t 0.5, v1 0, v2 0.5, giving (0.5, 1, 0).
    float h6 = H * 6.0f;
    int sector = static_cast<int>(std::floor(h6));
    float t = h6 - static_cast<float>(sector);
    float v1 = V * (1.0f - S);
    float v2 = V * (1.0f - S * t);
    float v3 = V * (1.0f - S * (1.0f - t));
    switch (sector) {
    case -1:
    case 5:
        c.r = V, c.g = v1, c.b = v2;
        break;
    case 0:
    // H of exactly 1 lands in sector 6 with t 0 and so gives the same colour as H 0.
    case 6:
        c.r = V, c.g = v3, c.b = v1;
        break;
    case 1:
        c.r = v2, c.g = V, c.b = v1;
        break;
    case 2:
        c.r = v1, c.g = V, c.b = v3;
        break;
    case 3:
        c.r = v1, c.g = v2, c.b = V;
        break;
    case 4:
        c.r = v3, c.g = v1, c.b = V;
        break;
    default: {
        // Hue outside [0,1]: wrap it.
        return HSVToRGB(Mathf::Repeat(H, 1.0f), S, V, hdr);
    }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

namespace {

void HsvHelper(float offset, float dominant, float c1, float c2, float& H, float& S, float& V) {
    V = dominant;
    if (V == 0.0f) {
        S = 0.0f;
        H = 0.0f;
        return;
    }
    float small = c1 > c2 ? c2 : c1;
    float diff = V - small;
    if (diff != 0.0f) {
        S = diff / V;
        H = offset + (c1 - c2) / diff;
    } else {
        S = 0.0f;
        H = offset + (c1 - c2);
    }
    H /= 6.0f;
    // Only red as the dominant channel, with blue above green, gets here. Magenta gives (0 - 1) /
    // 1 = -1, then -1/6, which wraps to 5/6.
    if (H < 0.0f) {
        H += 1.0f;
    }
}

} // namespace

void Color::RGBToHSV(Color c, float& H, float& S, float& V) {
    // The strict comparisons send greys to the last branch, whose offset 0 gives them hue 0.
    if (c.b > c.g && c.b > c.r) {
        HsvHelper(4.0f, c.b, c.r, c.g, H, S, V);
    } else if (c.g > c.r) {
        HsvHelper(2.0f, c.g, c.b, c.r, H, S, V);
    } else {
        HsvHelper(0.0f, c.r, c.g, c.b, H, S, V);
    }
}

std::string Color::ToString() const {
    return "RGBA(" + detail::FormatFixed(r, 3) + ", " + detail::FormatFixed(g, 3) + ", " +
           detail::FormatFixed(b, 3) + ", " + detail::FormatFixed(a, 3) + ")";
}

} // namespace engine
