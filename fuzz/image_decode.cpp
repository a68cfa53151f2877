// Pictures from other players reach Texture2D::LoadImage: any bytes must either be refused or
// decode into a picture within the size limit whose pixels survive a lossless re-encode unchanged.

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::span<const std::uint8_t> bytes(data, size);

    auto image = engine::ImageCodec::Decode(bytes);
    engine::Texture2D texture(2, 2);
    const bool loaded = texture.LoadImage(bytes);
    if (loaded != image.has_value()) {
        std::abort();
    }
    if (!image) {
        if (texture.width() != 2 || texture.height() != 2) {
            std::abort(); // a refused file must leave the texture alone
        }
        return 0;
    }
    const int w = image->width, h = image->height;
    if (w < 1 || h < 1 || w > engine::ImageCodec::kMaxDimension || h > engine::ImageCodec::kMaxDimension ||
        image->rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u ||
        texture.width() != w || texture.height() != h) {
        std::abort();
    }
    if (static_cast<long>(w) * h <= 64 * 64) {
        const auto png = engine::ImageCodec::EncodePng(w, h, image->rgba, true);
        auto again = engine::ImageCodec::Decode(png);
        if (!again || again->rgba != image->rgba) {
            std::abort();
        }
    }
    return 0;
}
