#pragma once
// MirraPaintStroke: the stroke and stamp geometry both texture painters share: which stamps one
// stroke step lays between the last point and the new one, and which brush, paint-mask and pattern
// texels each target pixel of a stamp samples. Stateless; the kits keep the stroke state.

#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/Vector2.h"
#include "studio/ui/MirraMakeupBrush.h"
#include "studio/ui/MirraMakeupMask.h"
#include "studio/ui/MirraMakeupPattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace studio {

class MirraPaintStroke {
public:
    // Calls stamp(lowerCorner) for the stamps between `last` and `p` (both stamp centres in target
    // pixels) and then for the stamp at `p`. A jump of a quarter of the texture or more on either
    // axis is not bridged.
    template <class StampFn>
    static void Step(engine::Vector2 last, engine::Vector2 p, int textureWidth, int textureHeight,
                     const MirraMakeupBrush& brush, StampFn&& stamp) {
        const engine::Vector2 d = p - last;
        const engine::Vector2 extents = brush.Extents();
        if (std::fabs(d.x) < textureWidth * 0.25f && std::fabs(d.y) < textureHeight * 0.25f) {
            const engine::Vector2 spacing = brush.PointMaxSpacing();
            const int n = static_cast<int>(
                std::ceil(std::max(std::fabs(d.x) / spacing.x, std::fabs(d.y) / spacing.y)));
            if (n > 1) {
                const engine::Vector2 step = d / static_cast<float>(n);
                engine::Vector2 pos = last - extents;
                for (int k = 1; k < n; ++k) {
                    pos += step;
                    stamp(pos);
                }
            }
        }
        stamp(p - extents);
    }

    // The first and the last target pixel of a stamp; none while first > last.
    struct Covered {
        std::size_t first = 1;
        std::size_t last = 0;
    };

    // Calls pixel(index, maskAlpha, brushAlpha, patternColor) for every target pixel the stamp with
    // the given lower corner covers, clipped to the texture, in ascending order, and gives the first
    // and the last of them. Nothing when any of the three sources holds no texels.
    template <class PixelFn>
    static Covered Tap(engine::Vector2 position, int textureWidth, int textureHeight,
                       const MirraMakeupBrush& brush, const MirraMakeupMask& paintMask,
                       const MirraMakeupPattern& pattern, PixelFn&& pixel) {
        const int brushW = brush.MaskWidth();
        const int brushH = brush.MaskHeight();
        const int maskW = paintMask.MaskWidth();
        const int maskH = paintMask.MaskHeight();
        const int patW = pattern.MaskWidth();
        const int patH = pattern.MaskHeight();
        if (brushW <= 0 || brushH <= 0 || maskW <= 0 || maskH <= 0 || patW <= 0 || patH <= 0 ||
            textureWidth <= 0 || textureHeight <= 0) {
            return {};
        }
        int x0 = static_cast<int>(position.x);
        int w = static_cast<int>(brush.Size().x);
        const float sx = static_cast<float>(brushW) / static_cast<float>(w);
        float bx = sx * 0.5f;
        if (x0 < 0) {
            w += x0;
            bx = sx * 0.5f - sx * static_cast<float>(x0);
            x0 = 0;
        }
        if (x0 + w >= textureWidth) {
            w = textureWidth - x0;
        }
        int y0 = static_cast<int>(position.y);
        int h = static_cast<int>(brush.Size().y);
        const float sy = static_cast<float>(brushH) / static_cast<float>(h);
        float by = sy * 0.5f;
        if (y0 < 0) {
            h += y0;
            by = sy * 0.5f - sy * static_cast<float>(y0);
            y0 = 0;
        }
        if (y0 + h >= textureHeight) {
            h = textureHeight - y0;
        }
        if (h < 1 || w < 1) {
            return {};
        }

        const auto& brushAlphas = brush.MaskAlphas();
        const auto& maskAlphas = paintMask.MaskAlphas();
        const auto& patternPixels = pattern.PatternPixels();
        const bool canvasPattern = pattern.PatternFillMode == MirraMakeupPattern::FillMode::CanvasArea;
        const float maskStepX = static_cast<float>(maskW) / static_cast<float>(textureWidth);
        const float maskStepY = static_cast<float>(maskH) / static_cast<float>(textureHeight);
        const float patCanvasStepX = static_cast<float>(patW) / static_cast<float>(textureWidth);
        const float patCanvasStepY = static_cast<float>(patH) / static_cast<float>(textureHeight);
        const float patBrushX = static_cast<float>(patW) / static_cast<float>(brushW);
        const float patBrushY = static_cast<float>(patH) / static_cast<float>(brushH);

        // The column samples are the same on every row of the stamp: worked out once per stamp.
        std::vector<int> columns(static_cast<std::size_t>(w) * 3);
        for (int j = 0; j < w; ++j) {
            const int x = x0 + j;
            const float brushCol = bx + sx * static_cast<float>(j);
            columns[3 * j] = Index(brushCol, brushW);
            columns[3 * j + 1] = Index((static_cast<float>(x) + 0.5f) * maskStepX, maskW);
            columns[3 * j + 2] = canvasPattern ? Index((static_cast<float>(x) + 0.5f) * patCanvasStepX, patW)
                                               : Index(brushCol * patBrushX, patW);
        }
        for (int k = 0; k < h; ++k) {
            const int y = y0 + k;
            const float brushRow = by + sy * static_cast<float>(k);
            const int br = Index(brushRow, brushH);
            const int mr = Index((static_cast<float>(y) + 0.5f) * maskStepY, maskH);
            const int pr = canvasPattern ? Index((static_cast<float>(y) + 0.5f) * patCanvasStepY, patH)
                                         : Index(brushRow * patBrushY, patH);
            const std::uint8_t* brushLine = brushAlphas.data() + static_cast<std::size_t>(br) * brushW;
            const std::uint8_t* maskLine = maskAlphas.data() + static_cast<std::size_t>(mr) * maskW;
            const engine::Color32* patternLine = patternPixels.data() + static_cast<std::size_t>(pr) * patW;
            const std::size_t rowStart =
                static_cast<std::size_t>(y) * textureWidth + static_cast<std::size_t>(x0);
            const int* column = columns.data();
            for (int j = 0; j < w; ++j, column += 3) {
                pixel(rowStart + static_cast<std::size_t>(j), maskLine[column[1]], brushLine[column[0]],
                      patternLine[column[2]]);
            }
        }
        const auto width = static_cast<std::size_t>(textureWidth);
        return {static_cast<std::size_t>(y0) * width + static_cast<std::size_t>(x0),
                static_cast<std::size_t>(y0 + h - 1) * width + static_cast<std::size_t>(x0 + w - 1)};
    }

    // The overlay blend of one channel, the pattern as base and the mix colour as blend layer.
    static std::uint8_t Overlay(int pattern, int mix) {
        if (pattern < 128) {
            return static_cast<std::uint8_t>(2 * pattern * mix / 255);
        }
        return static_cast<std::uint8_t>(255 - 2 * (255 - pattern) * (255 - mix) / 255);
    }

    // The overlay of every pattern value with one mix colour, worked out again only when the colour
    // changes (all pixels of a stroke share it).
    class OverlayTable {
    public:
        engine::Color32 Blend(engine::Color32 pattern, engine::Color32 mix, std::uint8_t alpha) {
            Prepare(mix);
            return Lookup(pattern, alpha);
        }
        // Makes the table hold the overlay with this mix colour.
        void Prepare(engine::Color32 mix) {
            if (!built_ || mix.r != mix_.r || mix.g != mix_.g || mix.b != mix_.b) {
                for (int v = 0; v < 256; ++v) {
                    r_[v] = Overlay(v, mix.r);
                    g_[v] = Overlay(v, mix.g);
                    b_[v] = Overlay(v, mix.b);
                }
                mix_ = mix;
                built_ = true;
            }
        }
        // The blend with the colour of the last Prepare.
        engine::Color32 Lookup(engine::Color32 pattern, std::uint8_t alpha) const {
            return engine::Color32(r_[pattern.r], g_[pattern.g], b_[pattern.b], alpha);
        }

    private:
        bool built_ = false;
        engine::Color32 mix_;
        std::uint8_t r_[256] = {};
        std::uint8_t g_[256] = {};
        std::uint8_t b_[256] = {};
    };

private:
    // A sample position truncated to a texel, kept inside the source against rounding at its end.
    static int Index(float position, int size) {
        const int i = static_cast<int>(position);
        return i < 0 ? 0 : (i >= size ? size - 1 : i);
    }
};

} // namespace studio
