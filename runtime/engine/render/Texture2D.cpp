/*
 * Holds an editable picture whose stored floats are rounded to what its format could represent.
 * Pixel writes go through Quantize, except where byte input already matches the format's steps.
 * The public pixel reads and writes first pass CheckReadable, while the base class samplers skip
 * it, so an unreadable texture can still be sampled. Encoding and decoding turn the rows over,
 * because the store starts at the bottom row and the codec's pictures start at the top.
 */
#include "runtime/engine/render/Texture2D.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/ImageCodec.h"
#include "runtime/engine/render/RenderTexture.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct FormatName {
    TextureFormat format;
    const char* name;
};
// Both name lookups scan this table, so a format added here works in each direction; one left out
// is named "Unknown" and can't be found by name.
constexpr FormatName kFormatNames[] = {
    {TextureFormat::Alpha8, "Alpha8"},       {TextureFormat::ARGB4444, "ARGB4444"},
    {TextureFormat::RGB24, "RGB24"},         {TextureFormat::RGBA32, "RGBA32"},
    {TextureFormat::ARGB32, "ARGB32"},       {TextureFormat::RGBAHalf, "RGBAHalf"},
    {TextureFormat::RGBAFloat, "RGBAFloat"},
};

float Steps(float v, float steps) {
    return std::round(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * steps) / steps;
}

// A round trip through 16 bits leaves the precision a half float has. Unlike Steps it doesn't
// clamp, so values above 1 survive.
float Half(float v) {
    return glm::unpackHalf1x16(glm::packHalf1x16(v));
}

bool SizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= ImageCodec::kMaxDimension &&
           height <= ImageCodec::kMaxDimension;
}

} // namespace

std::string TextureFormatName(TextureFormat format) {
    for (const auto& f : kFormatNames) {
        if (f.format == format) {
            return f.name;
        }
    }
    return "Unknown";
}

std::optional<TextureFormat> TextureFormatFromName(std::string_view name) {
    for (const auto& f : kFormatNames) {
        if (name == f.name) {
            return f.format;
        }
    }
    return std::nullopt;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
    // A refused size still yields a usable object, since a constructor has no result to signal
    // failure with.
    if (!SizeAllowed(width, height)) {
        Debug::LogError("Texture2D: a size of " + std::to_string(width) + " x " + std::to_string(height) +
                        " is not allowed (1 to " + std::to_string(ImageCodec::kMaxDimension) +
                        " a side); the texture is 1 x 1");
        width = height = 1;
    }
    // Quantize reads format_, which the initialiser list has already set. The fill depends on it:
    // RGB24 starts with alpha 1, and Alpha8 with its colour channels at 1.
    ResizeStore(width, height, Quantize(Color::clear()));
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    return HeadlessRenderer::Get().Own(std::make_unique<Texture2D>(width, height, format, mipChain));
}

int Texture2D::mipmapCount() const {
    if (!mipChain_) {
        return 1;
    }
    int count = 1;
    // Counts halvings of the longer side down to 1, plus the full-size level: 256 x 64 gives 9,
    // and a side of 5 goes 5, 2, 1 and gives 3.
    for (int size = std::max(width_, height_); size > 1; size /= 2) {
        ++count;
    }
    return count;
}

// Every case returns floats in r, g, b, a order, so RGBA32 and ARGB32 store identical values.
// Channels a format lacks are fixed at 1.
Color Texture2D::Quantize(Color c) const {
    switch (format_) {
    case TextureFormat::Alpha8:
        return {1.0f, 1.0f, 1.0f, Steps(c.a, 255.0f)};
    case TextureFormat::ARGB4444:
        return {Steps(c.r, 15.0f), Steps(c.g, 15.0f), Steps(c.b, 15.0f), Steps(c.a, 15.0f)};
    case TextureFormat::RGB24:
        return {Steps(c.r, 255.0f), Steps(c.g, 255.0f), Steps(c.b, 255.0f), 1.0f};
    case TextureFormat::RGBAHalf:
        return {Half(c.r), Half(c.g), Half(c.b), Half(c.a)};
    case TextureFormat::RGBAFloat:
        return c;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    default:
        return {Steps(c.r, 255.0f), Steps(c.g, 255.0f), Steps(c.b, 255.0f), Steps(c.a, 255.0f)};
    }
}

// Logs the refused operation; the caller then returns its own empty or clear result, or writes
// nothing.
bool Texture2D::CheckReadable(std::string_view operation) const {
    if (readable_) {
        return true;
    }
    Debug::LogError("Texture2D." + std::string(operation) + ": texture '" + name() +
                        "' is not readable; keep it readable (Apply without makeNoLongerReadable, "
                        "LoadImage without markNonReadable)",
                    this);
    return false;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!CheckReadable("GetPixel")) {
        return Color::clear();
    }
    // Coordinates outside the texture follow the wrap mode: with Repeat, x = -1 reads the last
    // column.
    return SampleTexel(x, y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!CheckReadable("SetPixel")) {
        return;
    }
    // Writes don't wrap as GetPixel does: a pixel outside is dropped without a log.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Quantize(color);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable("GetPixelBilinear")) {
        return Color::clear();
    }
    return SampleBilinear(u, v);
}

std::vector<Color> Texture2D::GetPixels() const {
    if (!CheckReadable("GetPixels")) {
        return {};
    }
    return pixels_;
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int bw, int bh) const {
    if (!CheckReadable("GetPixels")) {
        return {};
    }
    // Compares x with width_ - bw rather than x + bw with width_, because that sum could overflow
    // for large arguments. Negative sizes are ruled out first. At width 8, a block 4 wide may
    // start at x = 4 at most.
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x > width_ - bw || y > height_ - bh) {
        Debug::LogError("Texture2D.GetPixels: the block (" + std::to_string(x) + ", " + std::to_string(y) +
                            ", " + std::to_string(bw) + ", " + std::to_string(bh) + ") is outside texture '" +
                            name() + "'",
                        this);
        return {};
    }
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(bw) * bh);
    for (int row = y; row < y + bh; ++row) {
        // Rows of the block lie width_ apart in the store, so each is copied separately; the
        // result is packed, bw colours per row.
        const auto begin = pixels_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x;
        out.insert(out.end(), begin, begin + bw);
    }
    return out;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    SetPixels(0, 0, width_, height_, colors);
}

void Texture2D::SetPixels(int x, int y, int bw, int bh, std::span<const Color> colors) {
    if (!CheckReadable("SetPixels")) {
        return;
    }
    // Everything is checked before the first write, so a refused call leaves the picture
    // unchanged. The count must match exactly; an empty block with no colours passes and writes
    // nothing.
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x > width_ - bw || y > height_ - bh ||
        colors.size() != static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh)) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) + " colours for the block (" +
                            std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(bw) + ", " +
                            std::to_string(bh) + ") of texture '" + name() +
                            "'; give one colour per pixel of a block inside the texture",
                        this);
        return;
    }
    for (int row = 0; row < bh; ++row) {
        for (int col = 0; col < bw; ++col) {
            // The first colour given lands at (x, y), the block's bottom-left corner, and rows
            // continue upwards.
            pixels_[static_cast<std::size_t>(y + row) * width_ + (x + col)] =
                Quantize(colors[static_cast<std::size_t>(row) * bw + col]);
        }
    }
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!CheckReadable("GetPixels32")) {
        return {};
    }
    std::vector<Color32> out;
    out.reserve(pixels_.size());
    for (const Color& c : pixels_) {
        out.emplace_back(c);
    }
    return out;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    if ((format_ == TextureFormat::ARGB32 || format_ == TextureFormat::RGBA32) &&
        colors.size() == pixels_.size() && pixels_.size() == static_cast<std::size_t>(width_) * height_) {
        // Every byte is already one of these formats' steps: stored as is, without a float copy
        // of the whole picture or a rounding per channel (the same colours SetPixels stores).
        SetPixels32(0, 0, width_, height_, colors);
        return;
    }
    // Other formats and wrong counts arrive here. SetPixels then does the rounding, or the refusal
    // and its log.
    std::vector<Color> converted(colors.begin(), colors.end());
    SetPixels(0, 0, width_, height_, converted);
}

void Texture2D::SetPixels32(int x, int y, int bw, int bh, std::span<const Color32> colors) {
    if (!CheckReadable("SetPixels")) {
        return;
    }
    if (x < 0 || y < 0 || bw < 0 || bh < 0 || x > width_ - bw || y > height_ - bh ||
        colors.size() != static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh)) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) + " colours for the block (" +
                            std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(bw) + ", " +
                            std::to_string(bh) + ") of texture '" + name() +
                            "'; give one colour per pixel of a block inside the texture",
                        this);
        return;
    }
    // Bytes are already the steps of these formats: stored as their floats (Color32's conversion,
    // whose divisions run four channels at once), without a rounding per channel.
    const bool bytes = format_ == TextureFormat::ARGB32 || format_ == TextureFormat::RGBA32;
    for (int row = 0; row < bh; ++row) {
        const Color32* from = colors.data() + static_cast<std::size_t>(row) * bw;
        Color* to = pixels_.data() + static_cast<std::size_t>(y + row) * width_ + x;
        if (bytes) {
            for (int col = 0; col < bw; ++col) {
                to[col] = Color(from[col]);
            }
        } else {
            for (int col = 0; col < bw; ++col) {
                // Bytes rarely fall on another format's steps: under ARGB4444, 100 of 255 is 5.88
                // of 15, which rounds to 6 and is stored as 0.4.
                to[col] = Quantize(Color(from[col]));
            }
        }
    }
}

// Pixel writes take effect at once, so nothing is uploaded here: the call is counted and may end
// readability. The pixels stay in memory for the samplers, and a later LoadImage can make the
// texture readable again.
void Texture2D::Apply(bool, bool makeNoLongerReadable) {
    ++applyCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
    }
}

bool Texture2D::Reinitialize(int width, int height) {
    return Reinitialize(width, height, format_, mipChain_);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    if (!SizeAllowed(width, height)) {
        Debug::LogError("Texture2D.Reinitialize: a size of " + std::to_string(width) + " x " +
                            std::to_string(height) + " is not allowed for texture '" + name() + "'",
                        this);
        return false;
    }
    // The size check comes before this, so failure keeps the old picture. The new format must be
    // set before Quantize computes the fill. Old pixels are not carried over, and readability
    // stays as it was.
    format_ = format;
    mipChain_ = mipChain;
    ResizeStore(width, height, Quantize(Color::clear()));
    return true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool) {
    if (!CheckReadable("ReadPixels")) {
        return;
    }
    RenderTexture* from = RenderTexture::active();
    // Without an active render texture, the pixels come from a capture of the screen.
    if (from == nullptr) {
        from = HeadlessRenderer::Get().CaptureScreen();
    }
    // The corner is floored, so -0.5 becomes -1 and not 0, while the size is cut to whole pixels:
    // a width of 3.7 copies 3 columns.
    const int sx = static_cast<int>(std::floor(source.x));
    const int sy = static_cast<int>(std::floor(source.y));
    const int sw = static_cast<int>(source.width);
    const int sh = static_cast<int>(source.height);
    for (int row = 0; row < sh; ++row) {
        for (int col = 0; col < sw; ++col) {
            const int fx = sx + col, fy = sy + row, tx = destX + col, ty = destY + row;
            // Pixels outside the source or this texture are skipped, and the destination keeps its
            // old value there. Without the source check, SampleTexel would wrap and copy from the
            // opposite edge.
            if (fx < 0 || fy < 0 || fx >= from->width() || fy >= from->height() || tx < 0 || ty < 0 ||
                tx >= width_ || ty >= height_) {
                continue;
            }
            pixels_[static_cast<std::size_t>(ty) * width_ + tx] = Quantize(from->SampleTexel(fx, fy));
        }
    }
}

std::vector<std::uint8_t> Texture2D::ToRgbaTopDown() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4u);
    std::size_t i = 0;
    // Walks the rows from last to first, because the store begins at the bottom: a height of 3 is
    // written as rows 2, 1, 0.
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const Color32 c(pixels_[static_cast<std::size_t>(y) * width_ + x]);
            out[i++] = c.r;
            out[i++] = c.g;
            out[i++] = c.b;
            out[i++] = c.a;
        }
    }
    return out;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (!CheckReadable("EncodeToPNG") || pixels_.empty()) {
        return {};
    }
    // RGB24 pixels have alpha 1 throughout, so that format alone passes false here.
    return ImageCodec::EncodePng(width_, height_, ToRgbaTopDown(), format_ != TextureFormat::RGB24);
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    if (!CheckReadable("EncodeToJPG") || pixels_.empty()) {
        return {};
    }
    return ImageCodec::EncodeJpeg(width_, height_, ToRgbaTopDown(), quality);
}

// Replaces size, format and pixels with those of the decoded file. There is no readability check,
// so this also works on an unreadable texture. Decoding finishes before any member changes, which
// is why a failure keeps the old picture.
bool Texture2D::LoadImage(std::span<const std::uint8_t> data, bool markNonReadable) {
    std::string error;
    auto image = ImageCodec::Decode(data, &error);
    if (!image) {
        Debug::LogError("Texture2D.LoadImage: texture '" + name() + "' keeps its pixels; the " +
                            std::to_string(data.size()) + " bytes are no usable picture (" + error + ")",
                        this);
        return false;
    }
    // The file decides the format, whatever the texture had before: JPEG carries no alpha and
    // becomes RGB24.
    format_ = image->type == ImageFileType::Jpeg ? TextureFormat::RGB24 : TextureFormat::RGBA32;
    width_ = image->width;
    height_ = image->height;
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // Turns the picture over: y = 0, the bottom row, reads the last row of the decoded data.
        // Each pixel takes four bytes.
        const std::uint8_t* row =
            image->rgba.data() + static_cast<std::size_t>(height_ - 1 - y) * width_ * 4u;
        for (int x = 0; x < width_; ++x) {
            // Quantize isn't needed, since bytes already are the 255 steps of both formats.
            pixels_[static_cast<std::size_t>(y) * width_ + x] =
                Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
        }
    }
    readable_ = !markNonReadable;
    return true;
}

} // namespace engine
