/*
 * Stores pixels as one row-major array and reads them by integer or normalised coordinates.
 * Bilinear sampling blends four SampleTexel results, and SampleTexel sends both coordinates
 * through Wrap, so the wrap mode also governs blending across an edge.
 */
#include "runtime/engine/render/Texture.h"

#include <cmath>

namespace engine {

Texture::Texture(int width, int height) {
    ResizeStore(width, height, Color::clear());
}

// Negative sizes become 0, which leaves an empty store that the samplers answer with clear.
void Texture::ResizeStore(int width, int height, Color fill) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

// Maps any coordinate into 0..size-1; size must be above 0, which SampleTexel checks first. With
// size 4, Repeat turns -1 into 3, Mirror turns 5 into 2 and -1 into 0, and MirrorOnce turns -3
// into 2 and 9 into 3.
int Texture::Wrap(int c, int size) const {
    switch (wrapMode_) {
    case TextureWrapMode::Repeat: {
        // C++ remainders keep the dividend's sign, hence the correction for negative values.
        const int m = c % size;
        return m < 0 ? m + size : m;
    }
    case TextureWrapMode::Mirror: {
        const int period = 2 * size;
        int m = c % period;
        if (m < 0) {
            m += period;
        }
        return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce:
        if (c < 0) {
            c = -c - 1;
        }
        return c < size ? c : size - 1;
    case TextureWrapMode::Clamp:
    default:
        return c < 0 ? 0 : (c >= size ? size - 1 : c);
    }
}

Color Texture::SampleTexel(int x, int y) const {
    if (width_ == 0 || height_ == 0) {
        return Color::clear();
    }
    const int wx = Wrap(x, width_);
    const int wy = Wrap(y, height_);
    return pixels_[static_cast<std::size_t>(wy) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(wx)];
}

Color Texture::SampleBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0 || !std::isfinite(u) || !std::isfinite(v)) {
        return Color::clear();
    }
    // The half-texel shift puts whole numbers on texel centres. At width 4, u = 0.5 gives 1.5:
    // texels 1 and 2 blended equally.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    const float x0f = std::floor(fx);
    const float y0f = std::floor(fy);
    // Far outside the texture the exact tap no longer matters; keep the integers in range.
    const float limit = 1.0e8f;
    const int x0 = static_cast<int>(x0f < -limit ? -limit : (x0f > limit ? limit : x0f));
    const int y0 = static_cast<int>(y0f < -limit ? -limit : (y0f > limit ? limit : y0f));
    const float tx = fx - x0f;
    const float ty = fy - y0f;
    const Color bottom = Color::LerpUnclamped(SampleTexel(x0, y0), SampleTexel(x0 + 1, y0), tx);
    const Color top = Color::LerpUnclamped(SampleTexel(x0, y0 + 1), SampleTexel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

} // namespace engine
