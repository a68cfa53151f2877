/*
 * Builds brushes from a texture or a raw alpha array and keeps size, extents and spacing in step.
 * The constructors all end in Setup, which runs through set_Size and set_PointMaxSpacing, so the
 * same clamps hold at construction and on later changes.
 */
#include "studio/ui/MirraMakeupBrush.h"

#include "runtime/engine/math/Color.h"

namespace studio {

namespace {
const engine::Color32 kGrey = engine::Color32(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

MirraMakeupBrush::MirraMakeupBrush(const engine::Texture2D* mask, engine::Vector2 size, engine::Color32 color,
                                   engine::Vector2 spacing)
    : MirraMakeupMask(mask), MixColor(color) {
    Setup(size, spacing);
}

MirraMakeupBrush::MirraMakeupBrush(const engine::Texture2D* mask, engine::Vector2 size, engine::Color32 color)
    : MirraMakeupMask(mask), MixColor(color) {
    Setup(size, size * 0.5f);
}

MirraMakeupBrush::MirraMakeupBrush(const engine::Texture2D* mask) : MirraMakeupMask(mask), MixColor(kGrey) {
    // The base has already loaded the mask here. A mask without texels gives a size of 0, which
    // the setters raise to 1 x 1 with a spacing of 1.
    const engine::Vector2 size(static_cast<float>(mMaskWidth), static_cast<float>(mMaskHeight));
    Setup(size, size * 0.5f);
}

MirraMakeupBrush::MirraMakeupBrush(std::vector<std::uint8_t> alphas, int maskWidth, engine::Vector2 size,
                                   engine::Color32 color, engine::Vector2 spacing)
    : MirraMakeupMask(std::move(alphas), maskWidth), MixColor(color) {
    Setup(size, spacing);
}

MirraMakeupBrush::MirraMakeupBrush(std::vector<std::uint8_t> alphas, int maskWidth, engine::Vector2 size,
                                   engine::Color32 color)
    : MirraMakeupMask(std::move(alphas), maskWidth), MixColor(color) {
    Setup(size, size * 0.5f);
}

MirraMakeupBrush::MirraMakeupBrush(std::vector<std::uint8_t> alphas, int maskWidth)
    : MirraMakeupMask(std::move(alphas), maskWidth), MixColor(kGrey) {
    const engine::Vector2 size(static_cast<float>(mMaskWidth), static_cast<float>(mMaskHeight));
    Setup(size, size * 0.5f);
}

void MirraMakeupBrush::Setup(engine::Vector2 size, engine::Vector2 spacing) {
    // The spacing first, so that the size setter clamps it against the final size.
    mMaxSpacing = spacing;
    set_Size(size);
}

void MirraMakeupBrush::set_Size(engine::Vector2 size) {
    mSize = engine::Vector2(size.x < 1.0f ? 1.0f : size.x, size.y < 1.0f ? 1.0f : size.y);
    mExtents = mSize * 0.5f;
    // A smaller size narrows the spacing for good: size 40 with spacing 20, set to 10 and back to
    // 40, leaves the spacing at 10.
    set_PointMaxSpacing(mMaxSpacing);
}

void MirraMakeupBrush::set_PointMaxSpacing(engine::Vector2 spacing) {
    mMaxSpacing = engine::Vector2(ClampSpacing(spacing.x, mSize.x), ClampSpacing(spacing.y, mSize.y));
}

// The floor of 1 comes last and cannot exceed the size, which is itself at least 1. Size 64 with
// spacing 2 gives 8; size 4 with spacing 0.2 gives 0.5, then 1.
float MirraMakeupBrush::ClampSpacing(float spacing, float size) {
    if (spacing > size) {
        spacing = size;
    } else if (spacing < size / 8.0f) {
        spacing = size / 8.0f;
    }
    return spacing < 1.0f ? 1.0f : spacing;
}

} // namespace studio
