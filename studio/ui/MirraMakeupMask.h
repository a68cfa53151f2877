#pragma once
// MirraMakeupMask: an alpha mask for the texture painters, one byte per texel in the engine's pixel
// order (row after row from the bottom). As a paint mask it is stretched over the whole target and
// limits where paint may land; MirraMakeupBrush derives from it for the stamp's shape. A value
// type the painting scene creates and hands to a paint kit.

#include <cstdint>
#include <vector>

namespace engine {
class Texture2D;
}

namespace studio {

class MirraMakeupMask {
public:
    // A 1 x 1 mask whose only alpha is 255.
    MirraMakeupMask();
    explicit MirraMakeupMask(const engine::Texture2D* mask);
    // Height is the array length divided by the width (0 for a width of 0).
    MirraMakeupMask(std::vector<std::uint8_t> alphas, int maskWidth);
    virtual ~MirraMakeupMask() = default;

    // The texture's size and the alpha of each of its pixels; no texture gives the 1 x 1 opaque mask.
    void set_Mask(const engine::Texture2D* mask);

    int MaskWidth() const { return mMaskWidth; }
    int MaskHeight() const { return mMaskHeight; }
    const std::vector<std::uint8_t>& MaskAlphas() const { return mMaskAlphas; }

protected:
    int mMaskWidth = 0;
    int mMaskHeight = 0;
    std::vector<std::uint8_t> mMaskAlphas;
};

} // namespace studio
