/*
 * Fills an alpha mask from a texture, from the caller's bytes, or with a single opaque texel;
 * set_Mask replaces size and alphas together so that they agree.
 */
#include "studio/ui/MirraMakeupMask.h"

#include "runtime/engine/render/Texture2D.h"

namespace studio {

MirraMakeupMask::MirraMakeupMask() { set_Mask(nullptr); }

MirraMakeupMask::MirraMakeupMask(const engine::Texture2D* mask) { set_Mask(mask); }

// Members initialise in declaration order, so the height reads alphas.size() before the last
// initialiser moves the array away. The division rounds down: 8 alphas at width 4 give height 2.
MirraMakeupMask::MirraMakeupMask(std::vector<std::uint8_t> alphas, int maskWidth)
    : mMaskWidth(maskWidth),
      mMaskHeight(maskWidth > 0 ? static_cast<int>(alphas.size()) / maskWidth : 0),
      mMaskAlphas(std::move(alphas)) {}

void MirraMakeupMask::set_Mask(const engine::Texture2D* mask) {
    if (mask == nullptr) {
        mMaskWidth = 1;
        mMaskHeight = 1;
        mMaskAlphas.assign(1, 255);
        return;
    }
    const auto pixels = mask->GetPixels32();
    mMaskWidth = mask->width();
    mMaskHeight = mask->height();
    mMaskAlphas.resize(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        mMaskAlphas[i] = pixels[i].a;
    }
    // An unreadable texture yields no pixels; a mask without texels paints nothing.
    if (pixels.size() != static_cast<std::size_t>(mMaskWidth) * mMaskHeight) {
        mMaskWidth = 0;
        mMaskHeight = 0;
        mMaskAlphas.clear();
    }
}

} // namespace studio
