// The pixels a fixed stroke leaves, for both texture painters: the picture, the texture the material
// shows and (for the makeup kit) the painted layer, each pinned by a checksum. The stroke crosses the
// edge, bridges gaps and skips a long jump; the brush, paint mask and pattern are all stretched and
// uneven, so every sampling and blending path of a stamp takes part. A change of any pixel fails.
#include "studio/ui/MirraMakeupPaintKit.h"
#include "studio/ui/MirraPaintKit.h"

#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/ui/MirraMakeupBrush.h"
#include "studio/ui/MirraMakeupCanvasLayer.h"
#include "studio/ui/MirraMakeupMask.h"
#include "studio/ui/MirraMakeupPattern.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using studio::MCPaintMode;
using studio::MirraMakeupBrush;
using studio::MirraMakeupMask;
using studio::MirraMakeupPaintKit;
using studio::MirraMakeupPattern;
using studio::MirraPaintKit;
using studio::MirraPaintKitBase;

// Width and height differ, so code that mixes up x and y gives other pixels. Every expected
// checksum depends on this size.
constexpr int kWidth = 96;
constexpr int kHeight = 80;

// Each byte is mixed in by xor and then a multiplication that wraps at 64 bits, so the result
// depends on the order of pixels as well as their values. An empty vector returns the start value,
// which is the layer sum expected in the paint kit rows below.
std::uint64_t PixelsChecksum(const std::vector<Color32>& pixels) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (const Color32& p : pixels) {
        // The channels are read by name in a fixed order, so the sum does not depend on how
        // Color32 lies in memory.
        for (std::uint8_t byte : {p.r, p.g, p.b, p.a}) {
            h = (h ^ byte) * 1099511628211ull;
        }
    }
    return h;
}

// Normalised stroke points: in from beyond the left edge, gaps the stroke bridges, a jump it does
// not, and out over the top right corner.
const std::vector<Vector2>& StrokePoints() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Scaled to the canvas, the step from (0.50, 0.47) to (0.92, 0.88) is about 40 by 33 pixels,
    // while the one from (0.10, 0.20) to (0.22, 0.36) is only about 12 by 13.
    static const std::vector<Vector2> points = {
        {-0.05f, 0.10f}, {0.10f, 0.20f}, {0.22f, 0.36f}, {0.35f, 0.30f}, {0.48f, 0.45f},
        {0.50f, 0.47f},  {0.92f, 0.88f}, {0.97f, 0.95f}, {1.03f, 1.02f},
    };
    return points;
}

std::shared_ptr<MirraMakeupBrush> UnevenBrush() {
    std::vector<std::uint8_t> alphas(16 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Doubling the coordinate puts the centre between texels 7 and 8 without fractions: dx
            // runs over the odd numbers from -15 to 15. The value d is positive inside a circle of
            // radius 15 in these half-texel units.
            const int dx = 2 * x - 15;
            const int dy = 2 * y - 15;
            const int d = 225 - dx * dx - dy * dy;
            // Alpha falls from the centre to the rim, and adding x makes the right half a little
            // stronger than the left, so a mirrored brush would show. At x = 7, y = 7, d is 223
            // and alpha is 198 + 7 = 205. The highest value is 206, so the cast never wraps.
            alphas[static_cast<std::size_t>(y) * 16 + x] =
                static_cast<std::uint8_t>(d > 0 ? d * 200 / 225 + x : 0);
        }
    }
    // A 16-texel mask stretched over 21 x 19 pixels, one stamp every 5 x 4 pixels.
    return std::make_shared<MirraMakeupBrush>(alphas, 16, Vector2(21, 19), Color32(210, 70, 40, 255),
                                              Vector2(5, 4));
}

std::shared_ptr<MirraMakeupMask> UnevenMask() {
    std::vector<std::uint8_t> alphas(8 * 6);
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        // Alpha drops by 5 per texel, from 255 down to 20 at index 47, so the unsigned subtraction
        // never goes below zero. Every seventh texel from index 3 is a hole. As a row has 8
        // texels, the holes move one column to the left in each row.
        alphas[i] = static_cast<std::uint8_t>(i % 7 == 3 ? 0 : 255 - i * 5);
    }
    // Only the width is passed. The 48 values make 6 rows of 8.
    return std::make_shared<MirraMakeupMask>(alphas, 8);
}

engine::Texture2D* PictureTexture(int width, int height, int seed) {
    auto* texture = engine::Texture2D::Create(width, height, engine::TextureFormat::ARGB32, false);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The pixels depend on nothing but index and seed, so each run gets the same picture. For
        // seed 3 the first pixel has v = 303: red wraps to 47, green is 37, blue is 530 wrapped to
        // 18, and alpha is 120 + 31 = 151. Alpha stays within 120 to 255, so no texel is fully
        // transparent.
        const auto v = static_cast<int>(i) * 37 + seed * 101;
        pixels[i] = Color32(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 3),
                            static_cast<std::uint8_t>(v * 7 >> 2), static_cast<std::uint8_t>(120 + v % 136));
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// Each case gets a material of its own with an empty main texture, so no picture carries over from
// the case before.
engine::Material* CanvasMaterial() {
    auto* material = engine::Material::Create(engine::Shader::Find("Unlit/Texture"));
    material->SetTexture("_MainTex", nullptr);
    return material;
}

// Brush, pattern and mask are built anew for each kit, so the cases share no state. The 7 x 5
// pattern does not divide the 96 x 80 canvas evenly.
void Equip(MirraPaintKitBase& kit, MirraMakeupPattern::FillMode fill) {
    kit.CurrentBrush = UnevenBrush();
    kit.CurrentPattern = std::make_shared<MirraMakeupPattern>(PictureTexture(7, 5, 3), fill);
    kit.CurrentPaintMask = UnevenMask();
}

// A delegate that is not the kit's own, so stamps take whatever function a scene hands them.
Color32 TintPixel(Color32 color, std::uint8_t maskAlpha, std::uint8_t brushAlpha, Color32 mix,
                  Color32 pattern) {
    // Texels outside the brush's round shape must leave the canvas as it was. A mask alpha of 0
    // does not stop the pixel here; it merely adds nothing to the alpha below.
    if (brushAlpha == 0) {
        return color;
    }
    // The alpha sum can reach 255 + 85 + 28 = 368 and is capped before the cast, which would
    // otherwise wrap it to a low value. Green is at most 127 + 40 = 167 and needs no cap.
    return Color32(static_cast<std::uint8_t>(mix.r ^ pattern.g), static_cast<std::uint8_t>(color.g / 2 + 40),
                   pattern.b,
                   static_cast<std::uint8_t>(std::min(255, color.a + brushAlpha / 3 + maskAlpha / 9)));
}

// The stroke, then (when asked) the same points again erasing.
void DrawStroke(MirraPaintKitBase& kit, bool customDelegate, bool thenErase) {
    // The given function applies to the first pass only. Paint in the erase pass takes just a
    // point, and no case combines a custom function with erasing.
    const MirraPaintKitBase::PaintPixelDelegate func =
        customDelegate ? MirraPaintKitBase::PaintPixelDelegate(TintPixel) : kit.PaintPixelFunc;
    for (const Vector2& p : StrokePoints()) {
        kit.PaintProcess(p, func, nullptr, nullptr);
    }
    kit.PaintEnd();
    kit.PaintPost();
    if (thenErase) {
        // Erase mode is never switched off again, so a kit that has been through here must not be
        // reused for another stroke; the test builds a new one per case.
        kit.IsEraseMode = true;
        // Starting at 1 in steps of 2 picks points 1, 3, 5 and 7. The first and last points, which
        // lie outside the canvas, are left out. The small offset puts the erasing stamps slightly
        // beside the painted ones.
        for (std::size_t i = 1; i < StrokePoints().size(); i += 2) {
            kit.Paint(StrokePoints()[i] + Vector2(0.01f, 0.02f));
        }
        kit.PaintEnd();
    }
}

class PaintKitStrokePixelsTest : public hftest::EngineFixture {};

TEST_F(PaintKitStrokePixelsTest, AFixedStrokeLeavesTheSamePixels) {
    struct Case {
        const char* name;
        int layers; // 0: the paint kit
        // Layers are numbered from 1. The paint kit rows do not use this value or the mode.
        int paintedLayer;
        MCPaintMode mode;
        MirraMakeupPattern::FillMode fill;
        bool customDelegate;
        bool thenErase;
        std::uint64_t picture;
        std::uint64_t shown;
        std::uint64_t layer;
    };
    using Fill = MirraMakeupPattern::FillMode;
    // Picture and shown agree in every row: the texture must hold exactly the kit's pixels. Rows
    // with the same stroke on an empty layer also share their layer sum, as with 1 and 4 layers,
    // although their pictures differ. Coats on other layers and the mix mode must therefore not
    // leak into the painted layer.
    const Case cases[] = {
        {"paint kit", 0, 0, MCPaintMode::MixOrigin, Fill::CanvasArea, false, false, 9049830305548902076u,
         9049830305548902076u, 1469598103934665603u},
        {"paint kit, pattern per stamp, then erase", 0, 0, MCPaintMode::MixOrigin, Fill::BrushArea, false,
         true, 4055074966289877691u, 4055074966289877691u, 1469598103934665603u},
        {"paint kit, a scene's delegate", 0, 0, MCPaintMode::MixOrigin, Fill::CanvasArea, true, false,
         15374361873258841878u, 15374361873258841878u, 1469598103934665603u},
        {"makeup kit, 1 layer", 1, 1, MCPaintMode::MixOrigin, Fill::CanvasArea, false, false,
         6197808424255545222u, 6197808424255545222u, 18375466648010939593u},
        {"makeup kit, 4 layers", 4, 1, MCPaintMode::MixOrigin, Fill::CanvasArea, false, false,
         13560297637632993830u, 13560297637632993830u, 18375466648010939593u},
        {"makeup kit, 8 layers, pattern per stamp", 8, 1, MCPaintMode::MixOrigin, Fill::BrushArea, false,
         false, 14552432663388409419u, 14552432663388409419u, 6333961485429164053u},
        {"makeup kit, 8 layers, layers only, then erase", 8, 1, MCPaintMode::NonMixOrigin, Fill::CanvasArea,
         false, true, 11003697402064269797u, 11003697402064269797u, 2708840712245517280u},
        {"makeup kit, 5 layers, the middle one", 5, 3, MCPaintMode::MixOrigin, Fill::CanvasArea, false, true,
         5805890117020257553u, 5805890117020257553u, 2708840712245517280u},
        {"makeup kit, 3 layers, the top one, a scene's delegate", 3, 3, MCPaintMode::NonMixOrigin,
         Fill::BrushArea, true, false, 4670261281756256329u, 4670261281756256329u, 7598414959839287575u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MirraPaintKitBase> kit;
        // Stays empty for the paint kit, which has no layers, so its checksum is the bare start
        // value.
        std::vector<Color32> layerPixels;
        if (c.layers == 0) {
            auto paint = std::make_unique<MirraPaintKit>(CanvasMaterial(), "", kWidth, kHeight,
                                                         Color(0.2f, 0.4f, 0.6f, 0.5f));
            Equip(*paint, c.fill);
            DrawStroke(*paint, c.customDelegate, c.thenErase);
            kit = std::move(paint);
        } else {
            auto makeup = std::make_unique<MirraMakeupPaintKit>(CanvasMaterial(), "", kWidth, kHeight,
                                                                Color(0.9f, 0.8f, 0.7f, 1));
            makeup->ResetByTexture(PictureTexture(kWidth, kHeight, 11));
            makeup->SetMixMode(c.mode);
            Equip(*makeup, c.fill);
            // Every other layer holds an uneven coat, opaque in places, so composites stop at
            // different layers.
            for (int id = c.layers; id >= 1; --id) {
                makeup->SetCurrentCanvasLayer(id);
                // The painted layer is skipped, so the stroke falls on the layer as the kit
                // created it and its checksum covers the stroke alone.
                if (id == c.paintedLayer) {
                    continue;
                }
                // This has to be a reference: the loop writes straight into the kit's layer, and a
                // copy would be thrown away.
                auto& pixels = makeup->CurrentCanvasLayer()->LayerPixels;
                for (std::size_t i = 0; i < pixels.size(); ++i) {
                    const auto v = static_cast<int>(i) + id * 53;
                    // Every eleventh pixel is opaque; the others get 0, 17 or 34 plus the id, so
                    // none is fully clear. On layer 2, pixel 0 has v = 106 and alpha 17 + 2 = 19,
                    // and pixel 4 has v = 110 and alpha 255.
                    const std::uint8_t alpha = v % 11 == 0 ? 255 : static_cast<std::uint8_t>(v % 3 * 17 + id);
                    pixels[i] = Color32(static_cast<std::uint8_t>(v * 3), static_cast<std::uint8_t>(id * 29),
                                        static_cast<std::uint8_t>(v >> 2), alpha);
                }
            }
            // The loop above ends with layer 1 selected. Without this call the cases that paint
            // layer 3 would put their stroke on the wrong layer.
            makeup->SetCurrentCanvasLayer(c.paintedLayer);
            DrawStroke(*makeup, c.customDelegate, c.thenErase);
            // Copied while the kit is still held by its own type. The base pointer it moves into
            // next serves the checks shared by both kits.
            layerPixels = makeup->CurrentCanvasLayer()->LayerPixels;
            kit = std::move(makeup);
        }
        // The erase pass ends without PaintPost, so it is called here before the pixels are read.
        // For cases without erasing it is a second call in a row, which must change nothing.
        kit->PaintPost();
        EXPECT_EQ(PixelsChecksum(kit->TargetPixels()), c.picture);
        EXPECT_EQ(PixelsChecksum(kit->TargetTexture()->GetPixels32()), c.shown);
        EXPECT_EQ(PixelsChecksum(layerPixels), c.layer);
    }
}

} // namespace
