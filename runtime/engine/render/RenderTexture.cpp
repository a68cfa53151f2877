/*
 * Implements a render texture whose pixels sit in the store inherited from Texture, painted
 * through SetTexel and Fill. Owned textures, the temporary pool and the active texture all go
 * through the HeadlessRenderer. The created flag is separate from the store: painting sets it, and
 * Release clears it without shrinking the pixels.
 */
#include "runtime/engine/render/RenderTexture.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/HeadlessRenderer.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : depth_(depth), format_(format) {
    constexpr int kMax = 8192;
    // Both sides must lie in 1 to 8192; if either fails, both are replaced, so 0 x 512 becomes 1 x
    // 1, not 1 x 512.
    if (width < 1 || height < 1 || width > kMax || height > kMax) {
        Debug::LogError("RenderTexture: a size of " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not allowed; the texture is 1 x 1");
        width = height = 1;
    }
    ResizeStore(width, height, Color::clear());
}

RenderTexture* RenderTexture::Create(int width, int height, int depth, RenderTextureFormat format) {
    return HeadlessRenderer::Get().Own(std::make_unique<RenderTexture>(width, height, depth, format));
}

bool RenderTexture::Create() {
    // Pixels are reset only when the store does not match the size, so calling this on an intact
    // texture keeps its picture.
    if (pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear());
    }
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    // Clearing in place keeps the store at full size, so later painting still has valid texels to
    // write.
    std::fill(pixels_.begin(), pixels_.end(), Color::clear());
    created_ = false;
}

void RenderTexture::SetTexel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    created_ = true;
    // Rows lie one after another: with width 4, texel (1, 2) is index 2 * 4 + 1 = 9.
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

void RenderTexture::Fill(RectInt area, Color color) {
    // Clips the area to the texture, upper edges exclusive: x from -10 to 20 on a 256 wide texture
    // fills columns 0 to 19.
    const int x0 = std::max(area.xMin(), 0), x1 = std::min(area.xMax(), width_);
    const int y0 = std::max(area.yMin(), 0), y1 = std::min(area.yMax(), height_);
    created_ = true;
    for (int y = y0; y < y1; ++y) {
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + x0, std::max(0, x1 - x0),
                    color);
    }
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer,
                                           RenderTextureFormat format) {
    return GetTemporary(width, height, depthBuffer, format, RenderTextureReadWrite::Default, 1);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBuffer, RenderTextureFormat format,
                                           RenderTextureReadWrite readWrite, int antiAliasing) {
    // Sample counts below 1 become 1, as in set_antiAliasing, so requests for 0 and 1 ask the pool
    // for the same thing.
    return HeadlessRenderer::Get().AcquireTemporary(width, height, depthBuffer, format, readWrite,
                                                    antiAliasing < 1 ? 1 : antiAliasing);
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (texture != nullptr) {
        HeadlessRenderer::Get().ReleaseTemporary(texture);
    }
}

RenderTexture* RenderTexture::active() {
    HeadlessRenderer* renderer = HeadlessRenderer::Find();
    // Without a renderer the answer is null, the same as for the screen.
    return renderer != nullptr ? renderer->activeTexture() : nullptr;
}

void RenderTexture::set_active(RenderTexture* texture) {
    HeadlessRenderer::Get().set_activeTexture(texture);
}

} // namespace engine
