/*
 * Paints brush stamps straight into a single pixel array, mTargetPixels, with no layers between.
 * Init takes the material first, then InitTexture fills the array and sets up the texture at the
 * same size. PaintTap picks the pixel function and passes it to Stamp, which lets
 * MirraPaintStroke::Tap visit the pixels, lays each result over the old pixel and reports the
 * changed range once. ResetTexture starts again from another picture.
 */
#include "studio/ui/MirraPaintKit.h"

#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/core/util/MirraData.h"
#include "studio/ui/MirraMakeupBrush.h"
#include "studio/ui/MirraMakeupMask.h"
#include "studio/ui/MirraMakeupPattern.h"
#include "studio/ui/MirraPaintStroke.h"

#include <algorithm>

namespace studio {

using engine::Color32;

MirraPaintKit::MirraPaintKit() : MirraPaintKitBase(TypeName) {}

// Without a renderer on the target, neither Init nor InitTexture runs. The other constructors
// likewise set up the texture only after Init succeeds.
MirraPaintKit::MirraPaintKit(engine::GameObject* target, const std::string& property) : MirraPaintKit() {
    if (engine::Renderer* renderer = TargetRenderer(target)) {
        if (Init(renderer->material(), property)) {
            InitTexture();
        }
    }
}

MirraPaintKit::MirraPaintKit(engine::Material* material, const std::string& property) : MirraPaintKit() {
    if (Init(material, property)) {
        InitTexture();
    }
}

MirraPaintKit::MirraPaintKit(engine::Material* material, const std::string& property, int width, int height,
                             engine::Color color)
    : MirraPaintKit() {
    if (Init(material, property)) {
        InitTexture(width, height, color);
    }
}

MirraPaintKit::~MirraPaintKit() = default;

bool MirraPaintKit::Init(engine::Material* material, const std::string& property) {
    return InitMaterial(material, property);
}

// Starts from a copy of the source texture's pixels. Both checks come before the member is
// assigned, so a failure leaves the current picture as it was.
void MirraPaintKit::InitTexture() {
    engine::Texture2D* source = SourceTexture();
    if (source == nullptr) {
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    auto pixels = source->GetPixels32();
    // The array must hold exactly one entry per texel, 16 for a 4 x 4 texture, because pixels are
    // addressed by a flat index.
    if (pixels.size() != static_cast<std::size_t>(source->width()) * source->height()) {
        // Not readable on the processor (the texture logged why): nothing to paint on.
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    mTargetPixels = std::move(pixels);
    SetupTexture(source->width(), source->height());
}

void MirraPaintKit::InitTexture(int width, int height, engine::Color color) {
    if (width <= 0 || height <= 0) {
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    // The colour is converted to 8 bits per channel once, and every pixel starts with it.
    mTargetPixels = MirraData::CreateArray(width * height, Color32(color));
    SetupTexture(width, height);
}

// Stamp dereferences all four of these without checking, so each must be present before painting.
bool MirraPaintKit::CanPaint() const {
    return mTargetTexture.get() != nullptr && CurrentBrush && CurrentPattern && CurrentPaintMask;
}

// Repeats the CanPaint conditions and also refuses an empty delegate; a refused tap returns
// silently and changes nothing.
void MirraPaintKit::PaintTap(engine::Vector2 position, const PaintPixelDelegate& pixelFunc) {
    if (mTargetTexture.get() == nullptr || !CurrentBrush || !CurrentPattern || !CurrentPaintMask ||
        !pixelFunc) {
        return;
    }
    // A delegate recognised as the kit's own is replaced by an inlined equivalent; any other one
    // is called for each pixel through the last line.
    if (const OwnPixel* own = OwnPixelOf(pixelFunc)) {
        // The kit's own functions inline, with what they look up once per stamp.
        if (own->erase) {
            Stamp(position,
                  [](Color32 c, std::uint8_t m, std::uint8_t b, Color32, Color32) { return Erased(c, m, b); });
            return;
        }
        // Fill mode and overlay table depend only on the pattern and brush, so they are fetched
        // once here, where PaintPixel does it on every call. The table must be prepared before
        // Stamp, since the lambda reads it by reference.
        const bool canvas = CurrentPattern->PatternFillMode == MirraMakeupPattern::FillMode::CanvasArea;
        mOverlayTable.Prepare(CurrentBrush->MixColor);
        const MirraPaintStroke::OverlayTable& overlay = mOverlayTable;
        Stamp(position, [canvas, &overlay](Color32 c, std::uint8_t m, std::uint8_t b, Color32, Color32 p) {
            return Painted(c, m, b, p, canvas, overlay);
        });
        return;
    }
    Stamp(position, pixelFunc);
}

// Relies on PaintTap having checked the texture, brush, mask and pattern.
template <class PixelFn> void MirraPaintKit::Stamp(engine::Vector2 position, const PixelFn& pixelFunc) {
    const engine::Texture2D* texture = mTargetTexture.get();
    const Color32 mix = CurrentBrush->MixColor;
    // UpdateTargetPixel for every pixel, with the picture and the erase mode held for the stamp (a
    // pixel function does not change the kit).
    Color32* const pixels = mTargetPixels.data();
    const std::size_t count = mTargetPixels.size();
    const bool erase = IsEraseMode;
    auto stampPixel = [&](std::size_t i, std::uint8_t maskAlpha, std::uint8_t brushAlpha, Color32 pattern) {
        // Indices past the end of the picture are skipped, which keeps the raw pointer within the
        // array.
        if (i >= count) {
            return;
        }
        // The function is given the pixel as it stands now, so overlapping stamps build on each
        // other.
        Color32& pixel = pixels[i];
        const Color32 color = pixelFunc(pixel, maskAlpha, brushAlpha, mix, pattern);
        pixel = Laid(pixel, color, erase);
    };
    const MirraPaintStroke::Covered covered =
        MirraPaintStroke::Tap(position, texture->width(), texture->height(), *CurrentBrush, *CurrentPaintMask,
                              *CurrentPattern, stampPixel);
    // First greater than last means nothing was covered. The end is clamped to the picture: with
    // 100 pixels, a covered range of 90 to 120 is reported as 90 to 99.
    if (covered.first <= covered.last && covered.first < count) {
        PictureChanged(covered.first, std::min(covered.last, count - 1));
    }
}

Color32 MirraPaintKit::PaintPixel(Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha, Color32 mixColor,
                                  Color32 patternColor) const {
    // A fully masked or untouched pixel returns before the table is prepared.
    if (maskAlpha == 0 || brushAlpha == 0) {
        return color;
    }
    mOverlayTable.Prepare(mixColor);
    // This can be called without a pattern set, which then counts as not canvas-wide.
    const bool canvas =
        CurrentPattern && CurrentPattern->PatternFillMode == MirraMakeupPattern::FillMode::CanvasArea;
    return Painted(color, maskAlpha, brushAlpha, patternColor, canvas, mOverlayTable);
}

// Single-pixel counterpart of Stamp. It reports a change on every call, whereas a stamp reports
// one range for all its pixels.
void MirraPaintKit::UpdateTargetPixel(std::size_t index, Color32 color) {
    if (index >= mTargetPixels.size()) {
        return;
    }
    Color32& pixel = mTargetPixels[index];
    pixel = Laid(pixel, color, IsEraseMode);
    PictureChanged(index, index);
}

void MirraPaintKit::ResetTexture(engine::Material* material, engine::Texture2D* texture) {
    // Cleaning comes before both checks, so a null or unreadable texture returns with the old one
    // already cleaned and the material not replaced.
    CleanTexture();
    if (texture == nullptr) {
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    auto pixels = texture->GetPixels32();
    if (pixels.size() != static_cast<std::size_t>(texture->width()) * texture->height()) {
        LogKitError("->InitTarget: target texture not found !");
        return;
    }
    mTargetPixels = std::move(pixels);
    // The new material is set before SetupTexture, so the setup runs with it in place.
    set_TargetMaterial(material);
    SetupTexture(texture->width(), texture->height());
}

} // namespace studio
