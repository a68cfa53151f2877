// The makeup kit: how layers composite over the origin picture in both mix modes, alpha building up
// under repeated stamps, erasing, layer creation and order, resets and baking, and what the
// material's texture shows afterwards.
#include "studio/ui/MirraMakeupPaintKit.h"

#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/ui/MirraMakeupBrush.h"
#include "studio/ui/MirraMakeupCanvasLayer.h"
#include "studio/ui/MirraMakeupMask.h"
#include "studio/ui/MirraMakeupPattern.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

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

// Paints on a tiny kit and compares three things that must agree: the pixels of the current layer,
// the composited target pixels, and the texture read back from the material. Paint changes the
// current layer and recomposites the pixels it touched, while a layer pixel written by hand shows
// only after UpdateTargetPixel. A layer must be selected before anything is painted, and the mix
// mode decides whether this opaque origin colour takes part in the composite. Its three colour
// channels differ, so a mixed-up channel would show.
const Color32 kOrigin(40, 80, 120, 255);

// The canvas is 4 x 4, so pixel (x, y) has index y * 4 + x. The 4-pixel brush stamped at (0.5,
// 0.5) has its corner at (0, 0) and covers all 16 pixels, so any index can be checked afterwards.
class MakeupKitTest : public hftest::EngineFixture {
protected:
    // A 4 x 4 kit over an opaque origin, with a 4-pixel solid brush of the given alpha.
    std::unique_ptr<MirraMakeupPaintKit> NewKit(std::uint8_t brushAlpha = 255) {
        auto* material = engine::Material::Create(engine::Shader::Find("Unlit/Texture"));
        // With no source texture the kit builds its canvas from the size and colour passed to it.
        // The set-up test uses the same empty material without them, and there the kit fails.
        material->SetTexture("_MainTex", nullptr);
        auto kit = std::make_unique<MirraMakeupPaintKit>(material, "", 4, 4, Color(kOrigin));
        kit->CurrentBrush = std::make_shared<MirraMakeupBrush>(std::vector<std::uint8_t>(16, brushAlpha), 4,
                                                               Vector2(4, 4), Color32(128, 128, 128, 255));
        kit->CurrentPattern = std::make_shared<MirraMakeupPattern>();
        kit->CurrentPaintMask = std::make_shared<MirraMakeupMask>();
        return kit;
    }
    // Selecting the layer creates it if needed and leaves it current. The pixel is written past
    // the brush, so the target stays as it was until pixel 0 is recomposited.
    static void SetLayerPixel(MirraMakeupPaintKit& kit, int layerId, Color32 pixel) {
        kit.SetCurrentCanvasLayer(layerId);
        kit.CurrentCanvasLayer()->LayerPixels[0] = pixel;
    }
};

TEST_F(MakeupKitTest, LayersCompositeFromTheTopOverTheOrigin) {
    // Each layer counts its alpha, but no more than what the layers above left of 255, and the
    // division comes after the sum: (200 * 200 + 55 * 100) / 255 = 178. With the origin out, the
    // sum is divided by the alpha covered, so 255 at alpha 100 stays 255 and the result keeps
    // alpha 100. The rows with (9, 9, 9, 0) show that colour under zero alpha adds nothing, and
    // that zero coverage gives a clear pixel and no division by zero.
    struct Case {
        const char* name;
        MCPaintMode mode;
        Color32 layer1;
        Color32 layer2;
        Color32 expected;
    } cases[] = {
        // Layer 2 counts 200, layer 1 only the remaining 55; the origin is hidden.
        {"two layers fill", MCPaintMode::MixOrigin, {100, 0, 0, 100}, {200, 50, 0, 200},
         {(200 * 200 + 55 * 100) / 255, (200 * 50) / 255, 0, 255}},
        // One layer at 100 over the opaque origin, which counts the other 155.
        {"origin under one layer", MCPaintMode::MixOrigin, {0, 0, 0, 0}, {255, 255, 255, 100},
         {(100 * 255 + 155 * 40) / 255, (100 * 255 + 155 * 80) / 255, (100 * 255 + 155 * 120) / 255, 255}},
        {"layers only", MCPaintMode::NonMixOrigin, {0, 0, 0, 0}, {255, 0, 0, 100}, {255, 0, 0, 100}},
        {"nothing painted, origin out", MCPaintMode::NonMixOrigin, {0, 0, 0, 0}, {9, 9, 9, 0}, {0, 0, 0, 0}},
        {"nothing painted, origin in", MCPaintMode::MixOrigin, {0, 0, 0, 0}, {9, 9, 9, 0}, kOrigin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto kit = NewKit();
        // The mode has to be set before the update, since changing it does not recomposite pixels
        // already in the target.
        kit->SetMixMode(c.mode);
        SetLayerPixel(*kit, 1, c.layer1);
        SetLayerPixel(*kit, 2, c.layer2);
        kit->UpdateTargetPixel(0);
        EXPECT_EQ(kit->TargetPixels()[0], c.expected);
    }
}

TEST_F(MakeupKitTest, TransparentPixelNeverShowsAnotherPixelsOrigin) {
    auto kit = NewKit();
    kit->SetCurrentCanvasLayer(1);
    // A reset puts the origin pixel into the composite's scratch slots ...
    kit->ResetCurrentLayer();
    kit->SetMixMode(MCPaintMode::NonMixOrigin);
    // Compositing once with alpha 50 leaves this colour behind as well, so the second update could
    // wrongly show either (1, 2, 3) or the origin.
    kit->CurrentCanvasLayer()->LayerPixels[5] = Color32(1, 2, 3, 50);
    kit->UpdateTargetPixel(5);
    kit->CurrentCanvasLayer()->LayerPixels[5].a = 0;
    kit->UpdateTargetPixel(5);
    // ... but a pixel no layer covers stays transparent while the origin is out.
    EXPECT_EQ(kit->TargetPixels()[5], Color32(0, 0, 0, 0));
}

TEST_F(MakeupKitTest, RepeatedStampsBuildAlphaUpToTheirCap) {
    for (const auto mode : {MirraMakeupPattern::FillMode::BrushArea, MirraMakeupPattern::FillMode::CanvasArea}) {
        auto kit = NewKit(60);
        auto* patternTexture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, false);
        // A single texel makes every pixel sample the same pattern alpha of 150, wherever the
        // stamp lies.
        patternTexture->SetPixels32(std::vector<Color32>{Color32(255, 255, 255, 150)});
        kit->CurrentPattern = std::make_shared<MirraMakeupPattern>(patternTexture, mode);
        kit->SetCurrentCanvasLayer(1);
        std::vector<int> alphas;
        for (int i = 0; i < 5; ++i) {
            // The point never moves and the stroke is not ended, yet each call lays one more
            // stamp.
            kit->Paint(Vector2(0.5f, 0.5f));
            alphas.push_back(kit->CurrentCanvasLayer()->LayerPixels[6].a);
        }
        // Each stamp adds the brush's 60. With a brush-area pattern the sum stops only at 255,
        // since 240 + 60 is 300; with a canvas-area pattern it stops at the pattern's own 150,
        // since 120 + 60 is 180.
        if (mode == MirraMakeupPattern::FillMode::BrushArea) {
            EXPECT_EQ(alphas, (std::vector<int>{60, 120, 180, 240, 255}));
        } else {
            EXPECT_EQ(alphas, (std::vector<int>{60, 120, 150, 150, 150}));
        }
    }
}

TEST_F(MakeupKitTest, ErasingALayerShowsTheOriginAgainInMixMode) {
    // SetMixMode is not called, so the test relies on a new kit starting with the origin mixed in.
    // Otherwise the erased pixel would end up transparent.
    auto kit = NewKit(255);
    kit->SetCurrentCanvasLayer(1);
    kit->Paint(Vector2(0.5f, 0.5f));
    kit->PaintEnd();
    EXPECT_EQ(kit->TargetPixels()[3], Color32(255, 255, 255, 255)); // overlay of white over grey
    kit->IsEraseMode = true;
    kit->Paint(Vector2(0.5f, 0.5f));
    // One erasing stamp at brush alpha 255 takes off the whole alpha. The layer, the target and
    // the texture are checked in turn because the change has to reach all three.
    EXPECT_EQ(kit->CurrentCanvasLayer()->LayerPixels[3].a, 0);
    EXPECT_EQ(kit->TargetPixels()[3], kOrigin);
    EXPECT_EQ(kit->TargetTexture()->GetPixels32()[3], kOrigin);
}

TEST_F(MakeupKitTest, LayersAreCreatedOnceAndSortedById) {
    auto kit = NewKit();
    // Layer 5 is made before layer 3, so a list kept in creation order would fail the sorting
    // check.
    kit->SetCurrentCanvasLayer(5);
    auto first = kit->CurrentCanvasLayer();
    kit->SetCurrentCanvasLayer(5);
    // Selecting an existing id must return the same object; a new one would lose what was painted
    // on it.
    EXPECT_EQ(kit->CurrentCanvasLayer(), first);
    kit->SetCurrentCanvasLayer(3);
    ASSERT_EQ(kit->SortedCanvasLayers().size(), 2u);
    EXPECT_EQ(kit->SortedCanvasLayers()[0]->LayerId, 3);
    EXPECT_EQ(kit->SortedCanvasLayers()[1]->LayerId, 5);
    EXPECT_EQ(first->LayerPixels.size(), 16u);
    // A null layer sorts before any real one.
    EXPECT_EQ(first->CompareTo(nullptr), 1);
}

TEST_F(MakeupKitTest, ResetsBringTheOriginBackAndBakingKeepsThePainting) {
    auto kit = NewKit(255);
    kit->SetMixMode(MCPaintMode::NonMixOrigin);
    kit->SetCurrentCanvasLayer(1);
    // Shrinks the stamp to 2 x 2, so that painted and untouched pixels can be compared in one
    // picture.
    kit->CurrentBrush->SetSize(2);
    kit->Paint(Vector2(0.25f, 0.25f)); // pixels (0..1, 0..1)
    EXPECT_EQ(kit->TargetPixels()[0], Color32(255, 255, 255, 255));
    // The unpainted pixels still show the origin until something recomposites them.
    EXPECT_EQ(kit->TargetPixels()[15], kOrigin);
    // The reset shows the origin everywhere although the origin is out of the mix; recompositing
    // the empty layer would have made the pixels transparent.
    kit->ResetCurrentLayer();
    EXPECT_EQ(kit->TargetPixels(), std::vector<Color32>(16, kOrigin));
    EXPECT_EQ(kit->TargetTexture()->GetPixels32(), std::vector<Color32>(16, kOrigin));

    kit->PaintEnd();
    kit->Paint(Vector2(0.25f, 0.25f));
    // Baking moves the visible picture into the origin and empties the layer, so the paint is not
    // counted twice. Pixel 15 was never painted and keeps the old origin colour.
    kit->ApplyToTarget();
    EXPECT_EQ(kit->CurrentCanvasLayer()->LayerPixels[0].a, 0);
    EXPECT_EQ(kit->TargetOriginPixels()[0], Color32(255, 255, 255, 255));
    // From here on a reset goes back to the baked picture, so the white pixel survives it.
    kit->Reset();
    EXPECT_EQ(kit->TargetPixels()[0], Color32(255, 255, 255, 255));
    EXPECT_EQ(kit->TargetTexture()->GetPixels32()[0], Color32(255, 255, 255, 255));
    EXPECT_EQ(kit->TargetPixels()[15], kOrigin);
}

TEST_F(MakeupKitTest, ResetByTextureTakesAPictureOfTheLayersSizeOnly) {
    auto kit = NewKit();
    kit->SetCurrentCanvasLayer(1);
    kit->Paint(Vector2(0.5f, 0.5f));
    auto* wrong = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    // A 2 x 2 picture does not fit layers of 16 pixels. It is refused with a log entry before
    // anything changes, so the paint is still there.
    kit->ResetByTexture(wrong);
    ExpectLogContains("Mirrawood.MirraMakeupPaintKit->ResetByTexture");
    EXPECT_NE(kit->TargetTexture(), nullptr);
    EXPECT_EQ(kit->CurrentCanvasLayer()->LayerPixels[5].a, 255);

    auto* picture = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
    picture->SetPixels32(std::vector<Color32>(16, Color32(7, 7, 7, 255)));
    // The accepted picture becomes the new origin and the layer is emptied; otherwise the old
    // paint would cover the new picture.
    kit->ResetByTexture(picture);
    EXPECT_EQ(kit->CurrentCanvasLayer()->LayerPixels[5].a, 0);
    EXPECT_EQ(kit->TargetOriginPixels(), std::vector<Color32>(16, Color32(7, 7, 7, 255)));
    EXPECT_EQ(kit->TargetMaterial()->GetTexture("_MainTex"), kit->TargetTexture());
    EXPECT_EQ(kit->TargetTexture()->GetPixels32()[0], Color32(7, 7, 7, 255));
}

TEST_F(MakeupKitTest, SetUpFailuresAreLoggedWithTheKitsName) {
    auto* material = engine::Material::Create(engine::Shader::Find("Unlit/Texture"));
    material->SetTexture("_MainTex", nullptr);
    // Neither a texture nor a size is given, so there is nothing to build a canvas from. The
    // constructor still completes, and CanPaint is how a caller learns of the failure.
    MirraMakeupPaintKit kit(material);
    ExpectLogContains("Mirrawood.MirraMakeupPaintKit->InitTarget: target texture not found ! = _MainTex");
    EXPECT_FALSE(kit.CanPaint());
    // A bare nullptr has no pointer type of its own, so the cast states that the material
    // constructor is meant.
    MirraMakeupPaintKit noMaterial(static_cast<engine::Material*>(nullptr));
    ExpectLogContains("Mirrawood.MirraMakeupPaintKit->InitMaterial: target material or property not found !");
}

} // namespace
