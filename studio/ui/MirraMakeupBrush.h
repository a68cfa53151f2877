#pragma once
// MirraMakeupBrush: the stamp of the texture painters: an alpha mask, the footprint of one stamp in
// target pixels, the largest distance between two stamps of a stroke, and the colour mixed into the
// pattern. A value type the painting scene owns and hands to a paint kit.

#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/Vector2.h"
#include "studio/ui/MirraMakeupMask.h"

namespace studio {

class MirraMakeupBrush : public MirraMakeupMask {
public:
    MirraMakeupBrush(const engine::Texture2D* mask, engine::Vector2 size, engine::Color32 color,
                     engine::Vector2 spacing);
    // Spacing half the size.
    MirraMakeupBrush(const engine::Texture2D* mask, engine::Vector2 size, engine::Color32 color);
    // The mask's own size, half of it as spacing, mid grey.
    explicit MirraMakeupBrush(const engine::Texture2D* mask);
    MirraMakeupBrush(std::vector<std::uint8_t> alphas, int maskWidth, engine::Vector2 size, engine::Color32 color,
                     engine::Vector2 spacing);
    MirraMakeupBrush(std::vector<std::uint8_t> alphas, int maskWidth, engine::Vector2 size,
                     engine::Color32 color);
    MirraMakeupBrush(std::vector<std::uint8_t> alphas, int maskWidth);

    engine::Vector2 Size() const { return mSize; }
    // Components below 1 become 1; the extents follow and the spacing is clamped again.
    void set_Size(engine::Vector2 size);
    void SetSize(float value) { set_Size(engine::Vector2(value, value)); }
    engine::Vector2 Extents() const { return mExtents; }
    engine::Vector2 PointMaxSpacing() const { return mMaxSpacing; }
    // Per axis: at most the size, at least an eighth of it, and at least 1.
    void set_PointMaxSpacing(engine::Vector2 spacing);

    engine::Color32 MixColor;

private:
    void Setup(engine::Vector2 size, engine::Vector2 spacing);
    static float ClampSpacing(float spacing, float size);

    engine::Vector2 mSize;
    engine::Vector2 mExtents;
    engine::Vector2 mMaxSpacing;
};

} // namespace studio
