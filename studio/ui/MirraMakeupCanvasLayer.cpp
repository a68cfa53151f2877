/*
 * Holds one layer's pixels, sized once at construction with a negative count taken as 0, and
 * orders layers by id.
 */
#include "studio/ui/MirraMakeupCanvasLayer.h"

namespace studio {

MirraMakeupCanvasLayer::MirraMakeupCanvasLayer(int layerId, int pixelCount)
    : LayerId(layerId), mPixelCount(pixelCount < 0 ? 0 : pixelCount) {
    Reset();
}

void MirraMakeupCanvasLayer::Reset() { LayerPixels.assign(static_cast<std::size_t>(mPixelCount), {0, 0, 0, 0}); }

int MirraMakeupCanvasLayer::CompareTo(const MirraMakeupCanvasLayer* other) const {
    if (other == nullptr) {
        return 1;
    }
    // Comparing avoids the overflow that subtracting ids could cause.
    return LayerId < other->LayerId ? -1 : (LayerId > other->LayerId ? 1 : 0);
}

} // namespace studio
