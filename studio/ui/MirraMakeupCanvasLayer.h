#pragma once
// MirraMakeupCanvasLayer: one numbered layer of the makeup kit, a colour per target pixel; higher
// ids lie on top. The kit creates and owns its layers; they are cleared, never removed.

#include "runtime/engine/math/Color32.h"

#include <vector>

namespace studio {

class MirraMakeupCanvasLayer {
public:
    MirraMakeupCanvasLayer(int layerId, int pixelCount);

    // Every pixel transparent black.
    void Reset();
    // 1 when other is missing, else -1, 0 or 1 by id.
    int CompareTo(const MirraMakeupCanvasLayer* other) const;

    int PixelCount() const { return mPixelCount; }

    int LayerId = 0;
    std::vector<engine::Color32> LayerPixels;

private:
    int mPixelCount = 0;
};

} // namespace studio
