#pragma once
// MirraMakeupPattern: the colour source of the texture painters, an image laid either over the
// whole target or over each stamp. A value type the painting scene owns and hands to a paint kit.

#include "runtime/engine/math/Color32.h"

#include <vector>

namespace engine {
class Texture2D;
}

namespace studio {

class MirraMakeupPattern {
public:
    enum class FillMode {
        CanvasArea = 0, // stretched over the whole target texture
        BrushArea = 1,  // stretched over each stamp
    };

    // No texture: a 1 x 1 opaque white image.
    explicit MirraMakeupPattern(const engine::Texture2D* pattern = nullptr, FillMode mode = FillMode::CanvasArea);

    void set_PatternMask(const engine::Texture2D* pattern);

    int MaskWidth() const { return mMaskWidth; }
    int MaskHeight() const { return mMaskHeight; }
    const std::vector<engine::Color32>& PatternPixels() const { return mMaskPixels; }

    FillMode PatternFillMode = FillMode::CanvasArea;

private:
    int mMaskWidth = 0;
    int mMaskHeight = 0;
    std::vector<engine::Color32> mMaskPixels;
};

} // namespace studio
