/*
 * Scales one texture into another on the CPU, texel by texel, using the source's own filter mode.
 * The material and pass have no effect on the result.
 */
#include "runtime/engine/render/Graphics.h"

#include "runtime/engine/render/RenderTexture.h"

namespace engine {

void Graphics::Blit(Texture* source, RenderTexture* dest, Material*, int) {
    // Source and destination must differ, since texels are written while others are still to be
    // read.
    if (source == nullptr || dest == nullptr || source == dest) {
        return;
    }
    const int w = dest->width(), h = dest->height();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Sampling is done at texel centres. From 4 texels to 2, u is 0.25 and 0.75, so point
            // filtering picks source texels 1 and 3.
            const float u = (static_cast<float>(x) + 0.5f) / fw;
            const float v = (static_cast<float>(y) + 0.5f) / fh;
            dest->SetTexel(
                x, y,
                source->filterMode() == FilterMode::Point
                    ? source->SampleTexel(static_cast<int>(u * static_cast<float>(source->width())),
                                          static_cast<int>(v * static_cast<float>(source->height())))
                    : source->SampleBilinear(u, v));
        }
    }
}

} // namespace engine
