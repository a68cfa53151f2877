#pragma once
// Texture2D: a picture the game makes, loads or downloads. Pixels are kept at the precision of the
// texture's format (bytes, 4-bit channels, half or full floats), so reading back what was written
// gives what the graphics card would. Pixel reads and writes need the texture to be readable;
// Apply(..., true) ends that, as the original does after upload. Encoding and loading go through
// ImageCodec: LoadImage refuses bad files (truncated, corrupt, too large) and leaves the texture as
// it was. An engine asset in the object registry: Create() hands it to the engine's
// HeadlessRenderer, which frees it at shutdown unless it was destroyed before.

#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Values as the original numbers them (they appear in stored settings).
enum class TextureFormat {
    Alpha8 = 1,
    ARGB4444 = 2,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGBAHalf = 17,
    RGBAFloat = 20,
};

// "RGBA32" and so on; "Unknown" for a value outside the enum.
std::string TextureFormatName(TextureFormat format);
std::optional<TextureFormat> TextureFormatFromName(std::string_view name);

class Texture2D : public Texture {
public:
    Texture2D() : Texture2D(2, 2) {}
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    // A new texture owned by the current engine (see the header note).
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = true);

    std::string GetTypeName() const override { return "engine::Texture2D"; }

    TextureFormat format() const { return format_; }
    int mipmapCount() const override;
    bool isReadable() const { return readable_; }

    // Outside the texture the wrap mode picks the pixel. Unreadable textures log an error and give
    // clear colours (reads) or change nothing (writes).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    // A block; parts outside the texture are refused as a whole (logged, empty result).
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Needs exactly width * height colours.
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> colors);
    // A block, as SetPixels takes one.
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);

    // Uploads the pixels (counted in applyCount); makeNoLongerReadable drops CPU access.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return applyCount_; }

    // New size (and format); the pixels become clear. False for a size below 1 or above the limit.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
    bool Resize(int width, int height) { return Reinitialize(width, height); }

    // Copies a block of RenderTexture::active() (origin bottom-left) to (destX, destY); parts
    // outside either texture are skipped. Without an active render texture it reads the screen as
    // the cameras without a target draw it now (HeadlessRenderer::CaptureScreen).
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    // Empty when the texture is not readable or empty.
    std::vector<std::uint8_t> EncodeToPNG() const;
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;
    // Replaces size and pixels with a PNG (format RGBA32) or JPEG (RGB24) file. On a bad file it
    // logs why, returns false and leaves the texture unchanged.
    bool LoadImage(std::span<const std::uint8_t> data, bool markNonReadable = false);

private:
    Color Quantize(Color c) const;
    bool CheckReadable(std::string_view operation) const;
    // Rows from the top, four bytes each, as the codecs want them.
    std::vector<std::uint8_t> ToRgbaTopDown() const;

    TextureFormat format_;
    bool mipChain_;
    bool readable_ = true;
    int applyCount_ = 0;
};

} // namespace engine
