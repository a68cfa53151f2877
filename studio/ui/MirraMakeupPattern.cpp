#include "studio/ui/MirraMakeupPattern.h"

#include "runtime/engine/render/Texture2D.h"

namespace studio {

MirraMakeupPattern::MirraMakeupPattern(const engine::Texture2D* pattern, FillMode mode) : PatternFillMode(mode) {
    set_PatternMask(pattern);
}

void MirraMakeupPattern::set_PatternMask(const engine::Texture2D* pattern) {
    if (pattern != nullptr) {
        mMaskPixels = pattern->GetPixels32();
        mMaskWidth = pattern->width();
        mMaskHeight = pattern->height();
        if (mMaskPixels.size() == static_cast<std::size_t>(mMaskWidth) * mMaskHeight && !mMaskPixels.empty()) {
            return;
        }
        // An unreadable texture gives no pixels; fall back to the plain white image.
    }
    mMaskWidth = 1;
    mMaskHeight = 1;
    mMaskPixels.assign(1, engine::Color32(255, 255, 255, 255));
}

} // namespace studio
