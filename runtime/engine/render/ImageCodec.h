#pragma once
// ImageCodec: PNG and JPEG files to and from 8-bit RGBA pixels, over libpng and libjpeg-turbo.
// The decoders read pictures other players uploaded, so they treat every byte as hostile: a
// truncated or corrupt file, an unsupported layout, or a picture wider or taller than
// kMaxDimension is refused with a reason, never a crash or a half-filled image. Stateless;
// any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class ImageFileType { Unknown, Png, Jpeg };

// Pixels row by row from the top, four bytes (R, G, B, A) each.
struct DecodedImage {
    int width = 0;
    int height = 0;
    ImageFileType type = ImageFileType::Unknown;
    bool hasAlpha = false;
    std::vector<std::uint8_t> rgba;
};

class ImageCodec {
public:
    // Larger pictures are refused before any pixel memory is taken.
    static constexpr int kMaxDimension = 4096;

    // The type by the file's signature bytes.
    static ImageFileType Detect(std::span<const std::uint8_t> bytes);
    // The picture, or empty with the reason in *error (when given).
    static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes,
                                              std::string* error = nullptr);

    // rgba: width * height * 4 bytes, rows from the top. Empty on a bad size or a codec error.
    static std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                               bool withAlpha);
    // quality 1..100 (clamped); alpha is dropped.
    static std::vector<std::uint8_t> EncodeJpeg(int width, int height, std::span<const std::uint8_t> rgba,
                                                int quality);
};

} // namespace engine
