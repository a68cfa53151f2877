// The paint kit on small textures: how many stamps a stroke step lays and where, clipping at the
// edges, the overlay and erase values, the brush's size and spacing limits, set-up failures, and
// what the material's texture shows after each call.
#include "studio/ui/MirraPaintKit.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/MeshRenderer.h"
#include "runtime/engine/render/Shader.h"
#include "runtime/engine/render/Texture2D.h"
#include "studio/ui/MirraMakeupBrush.h"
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
using studio::MirraMakeupBrush;
using studio::MirraMakeupMask;
using studio::MirraMakeupPattern;
using studio::MirraPaintKit;

// Lays brush stamps on small canvases and checks them at each stage: the pixel function that mixes
// one colour, the tap that places one stamp by its corner, the stroke step that bridges two points
// with stamps, and the upload to the texture. A kit needs a brush, a pattern and a mask before it
// can paint, and it remembers the last point until PaintEnd, so a test that wants a separate
// stroke ends the previous one first. The picture in TargetPixels is the master copy, and the
// texture follows it.
class PaintKitTest : public hftest::EngineFixture {
protected:
    // The texture slot is emptied, so a kit gets a canvas only if it is also given a size and
    // colour. The failure test relies on this as well.
    engine::Material* NewMaterial() {
        auto* material = engine::Material::Create(engine::Shader::Find("Unlit/Texture"));
        material->SetTexture("_MainTex", nullptr);
        return material;
    }
    // A kit on a transparent size x size canvas with a solid brush, a white pattern and an open mask.
    std::unique_ptr<MirraPaintKit> NewKit(int size, float brushSize, float spacing) {
        // The canvas starts fully transparent, which is what lets PaintedCount take any alpha
        // above zero as paint.
        auto kit = std::make_unique<MirraPaintKit>(NewMaterial(), "", size, size, Color(0, 0, 0, 0));
        const int side = static_cast<int>(brushSize);
        // The mask has as many texels per side as the brush has pixels, so each brush pixel reads
        // exactly one texel.
        kit->CurrentBrush = std::make_shared<MirraMakeupBrush>(
            std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side, 255), side,
            Vector2(brushSize, brushSize), Color32(255, 0, 0, 255), Vector2(spacing, spacing));
        kit->CurrentPattern = std::make_shared<MirraMakeupPattern>();
        kit->CurrentPaintMask = std::make_shared<MirraMakeupMask>();
        return kit;
    }
    static int PaintedCount(const MirraPaintKit& kit) {
        int n = 0;
        for (const Color32& p : kit.TargetPixels()) {
            n += p.a != 0 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(PaintKitTest, StrokeStepsLayOneStampPerSpacingAndSkipLongJumps) {
    struct Case {
        const char* name;
        Vector2 from;
        Vector2 to; // both in pixels of a 64 x 64 canvas
        int stamps;
    } cases[] = {
        {"first point", {32, 32}, {32, 32}, 1},
        {"10 px at spacing 4", {20, 32}, {30, 32}, 2 + 1},
        {"diagonal, the longer axis counts", {20, 20}, {29, 26}, 2 + 1},
        {"3 px, no bridge", {20, 20}, {23, 20}, 1},
        {"quarter-texture jump", {10, 32}, {26, 32}, 1},
        {"just under a quarter", {10, 32}, {25.5f, 32}, 3 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto kit = NewKit(64, 4, 4);
        int calls = 0;
        // The colour is returned unchanged, so the canvas stays blank and only the calls matter.
        // Counting calls and not painted pixels also counts stamps that overlap.
        const MirraPaintKit::PaintPixelDelegate counting = [&](Color32 color, std::uint8_t, std::uint8_t, Color32,
                                                               Color32) {
            ++calls;
            return color;
        };
        kit->PaintProcess(c.from / 64.0f, counting, nullptr, nullptr);
        // The second call continues the same stroke, since PaintEnd is not called. The counter is
        // cleared first so that the stamp at the starting point is left out.
        if (c.to.x != c.from.x || c.to.y != c.from.y) {
            calls = 0;
            kit->PaintProcess(c.to / 64.0f, counting, nullptr, nullptr);
        }
        // One 4 x 4 stamp makes 16 calls. All points lie far enough from the edges that none is
        // lost to clipping.
        EXPECT_EQ(calls, c.stamps * 16);
    }
}

TEST_F(PaintKitTest, FirstStampIsCentredOnThePointAndUploadedOnce) {
    auto kit = NewKit(16, 4, 4);
    engine::Texture2D* texture = kit->TargetTexture();
    ASSERT_NE(texture, nullptr);
    // Building the canvas may have uploaded already, so only the difference from this count is
    // meaningful.
    const int uploads = texture->applyCount();
    kit->Paint(Vector2(8.0f / 16, 8.0f / 16));
    EXPECT_EQ(texture->applyCount(), uploads + 1);
    EXPECT_EQ(PaintedCount(*kit), 16);
    const auto shown = texture->GetPixels32();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The centre is pixel 8 and half the brush is 2, so the stamp covers 6 to 9 and not
            // 10.
            const bool inside = x >= 6 && x <= 9 && y >= 6 && y <= 9;
            // Overlay of the white pattern over the red mix colour keeps red at 255.
            EXPECT_EQ(shown[y * 16 + x], inside ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 0))
                << x << "," << y;
        }
    }
    // Without saving the texture takes the pixels but is not uploaded.
    kit->PaintEnd();
    // The second argument turns off the upload only. The pixels still have to be copied, which the
    // readback at (2, 2) confirms.
    kit->Paint(Vector2(2.0f / 16, 2.0f / 16), false);
    EXPECT_EQ(texture->applyCount(), uploads + 1);
    EXPECT_EQ(texture->GetPixels32()[2 * 16 + 2].a, 255);
}

TEST_F(PaintKitTest, EveryUploadLeavesTheTextureShowingTheWholePicture) {
    auto kit = NewKit(16, 4, 4);
    engine::Texture2D* texture = kit->TargetTexture();
    ASSERT_NE(texture, nullptr);
    // Compares every pixel, so an upload that brought over only the stamped area would be noticed.
    const auto shownIsPicture = [&] { return texture->GetPixels32() == kit->TargetPixels(); };
    kit->Paint(Vector2(4.0f / 16, 4.0f / 16));
    kit->PaintEnd();
    EXPECT_TRUE(shownIsPicture());
    // Another writer changes a texel far from the stamps and uploads: the next upload shows the
    // picture there again.
    texture->SetPixel(12, 14, Color(0.5f, 0.5f, 0.5f, 1));
    texture->Apply();
    kit->Paint(Vector2(4.0f / 16, 4.0f / 16));
    kit->PaintEnd();
    EXPECT_TRUE(shownIsPicture());
    // A step copied without an upload and a single pixel set by hand both reach the next upload.
    kit->Paint(Vector2(10.0f / 16, 11.0f / 16), false);
    kit->PaintEnd();
    // This writes to the picture only, in a corner no stamp reaches. It therefore gets to the
    // texture only if the next upload takes in changes made outside its own stamp.
    kit->UpdateTargetPixel(15 * 16 + 15, Color32(1, 2, 3, 4));
    kit->Paint(Vector2(2.0f / 16, 2.0f / 16));
    EXPECT_EQ(kit->TargetPixels()[15 * 16 + 15], Color32(1, 2, 3, 4));
    EXPECT_EQ(kit->TargetPixels()[11 * 16 + 10].a, 255);
    EXPECT_TRUE(shownIsPicture());
}

TEST_F(PaintKitTest, StampsOverTheEdgeSampleTheBrushFromTheMatchingOffset) {
    auto kit = NewKit(8, 4, 4);
    // Every texel gets a different alpha, so the alpha found on the canvas tells which texel was
    // read.
    std::vector<std::uint8_t> alphas(16);
    for (int i = 0; i < 16; ++i) {
        alphas[i] = static_cast<std::uint8_t>(10 + i); // texel (col, row) holds 10 + row * 4 + col
    }
    kit->CurrentBrush = std::make_shared<MirraMakeupBrush>(alphas, 4, Vector2(4, 4), Color32(0, 0, 0, 255));
    // PaintTap takes the lower corner of the stamp in pixels, unlike Paint, which takes the centre
    // as a fraction. This makes it possible to place a stamp partly outside.
    const auto draw = [&](Vector2 corner) {
        kit->PaintTap(corner, [&](Color32 c, std::uint8_t m, std::uint8_t b, Color32 mix, Color32 p) {
            return kit->PaintPixel(c, m, b, mix, p);
        });
    };
    // Two columns and two rows fall outside, so canvas pixel (0, 0) must read texel (2, 2), which
    // holds 10 + 8 + 2 = 20. Starting at texel (0, 0) would give 10.
    draw(Vector2(-2, -2));
    // The reference follows the kit's own pixels, so the later draws show up in it without
    // fetching it again.
    const auto& px = kit->TargetPixels();
    EXPECT_EQ(px[0].a, 10 + 2 * 4 + 2);
    EXPECT_EQ(px[1 * 8 + 1].a, 10 + 3 * 4 + 3);
    EXPECT_EQ(px[1 * 8 + 0].a, 10 + 3 * 4 + 2);
    EXPECT_EQ(PaintedCount(*kit), 4);
    // The right and top edges clip the same way; a stamp wholly outside paints nothing.
    draw(Vector2(6, 6));
    // With the corner at 6, pixel 7 is the second one of the stamp and reads texel (1, 1), 15.
    // Only pixels 6 and 7 fit on each axis, so four more are painted.
    EXPECT_EQ(px[7 * 8 + 7].a, 10 + 1 * 4 + 1);
    EXPECT_EQ(PaintedCount(*kit), 8);
    draw(Vector2(-10, 3));
    draw(Vector2(3, 12));
    EXPECT_EQ(PaintedCount(*kit), 8);
}

TEST_F(PaintKitTest, PixelFunctionsOverlayEraseAndRespectTheMasks) {
    auto kit = NewKit(8, 2, 2);
    // The pattern channel chooses the branch. Below 128 it is 2 * 100 * 200 / 255 = 156; from 128
    // up it is 255 - 2 * 55 * 155 / 255 = 189, with whole-number division. The alpha becomes the
    // smaller of the pattern's and the brush's, so 70 and 200 give 70, and it is not added to the
    // 40 already there. A zero in the mask or the brush leaves the pixel untouched.
    struct Case {
        Color32 pattern;
        Color32 mix;
        std::uint8_t maskAlpha;
        std::uint8_t brushAlpha;
        Color32 expected; // from a pixel (9, 9, 9, 40)
    } cases[] = {
        {{100, 200, 128, 255}, {200, 100, 0, 255}, 255, 255, {156, 189, 1, 255}},
        {{255, 255, 255, 255}, {30, 60, 90, 255}, 255, 120, {255, 255, 255, 120}},
        {{0, 0, 0, 255}, {200, 200, 200, 255}, 255, 120, {0, 0, 0, 120}},
        // The canvas pattern's alpha caps the brush's.
        {{255, 255, 255, 70}, {0, 0, 0, 255}, 255, 200, {255, 255, 255, 70}},
        {{10, 10, 10, 255}, {10, 10, 10, 255}, 0, 255, {9, 9, 9, 40}},
        {{10, 10, 10, 255}, {10, 10, 10, 255}, 255, 0, {9, 9, 9, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit->PaintPixel(Color32(9, 9, 9, 40), c.maskAlpha, c.brushAlpha, c.mix, c.pattern), c.expected);
    }
    // Erasing takes the brush alpha off the pixel's, 100 - 60 = 40, and stops at 0 instead of
    // wrapping round. The colour is kept, and a closed mask blocks erasing too.
    EXPECT_EQ(kit->ErasePixel(Color32(9, 8, 7, 100), 255, 60, {}, {}), Color32(9, 8, 7, 40));
    EXPECT_EQ(kit->ErasePixel(Color32(9, 8, 7, 100), 255, 255, {}, {}), Color32(9, 8, 7, 0));
    EXPECT_EQ(kit->ErasePixel(Color32(9, 8, 7, 100), 0, 255, {}, {}), Color32(9, 8, 7, 100));
}

TEST_F(PaintKitTest, EraseClearsAndPaintRestoresWhileTheMaskGuardsItsPixels) {
    // The brush is as wide as the canvas, so a stamp at the centre reaches every pixel and only
    // the mask decides what changes.
    auto kit = NewKit(8, 8, 8);
    // A paint mask closed on the left half.
    std::vector<std::uint8_t> mask = {0, 255};
    // The mask is 2 x 1 and is stretched over the 8 x 8 canvas, so columns 0 to 3 are closed and 4
    // to 7 open. Columns 2 and 5 are the samples for the two halves.
    kit->CurrentPaintMask = std::make_shared<MirraMakeupMask>(mask, 2);
    kit->Paint(Vector2(0.5f, 0.5f));
    kit->PaintEnd();
    const auto& px = kit->TargetPixels();
    EXPECT_EQ(px[3 * 8 + 2].a, 0);
    EXPECT_EQ(px[3 * 8 + 5].a, 255);
    kit->IsEraseMode = true;
    kit->Paint(Vector2(0.5f, 0.5f));
    kit->PaintEnd();
    EXPECT_EQ(px[3 * 8 + 5].a, 0);
    EXPECT_EQ(kit->TargetTexture()->GetPixels32()[3 * 8 + 5].a, 0);
    kit->IsEraseMode = false;
    // Painting over erased pixels must bring back the full colour, which shows that erasing leaves
    // no lasting lock on them. The closed half is still empty after all three strokes.
    kit->Paint(Vector2(0.5f, 0.5f));
    EXPECT_EQ(px[3 * 8 + 5], Color32(255, 255, 255, 255));
    EXPECT_EQ(px[3 * 8 + 2].a, 0);
}

TEST_F(PaintKitTest, BrushSizeAndSpacingAreClamped) {
    struct Case {
        float size;
        float spacing;
        float expectedSize;
        float expectedSpacing;
    } cases[] = {
        {0.3f, 0.3f, 1, 1}, {8, 100, 8, 8}, {8, 0.5f, 8, 1}, {32, 2, 32, 4}, {32, 10, 32, 10},
    };
    for (const Case& c : cases) {
        // The mask is a single texel, so the size seen here comes from the size argument and not
        // from the mask.
        MirraMakeupBrush brush({255}, 1, Vector2(c.size, c.size), Color32(), Vector2(c.spacing, c.spacing));
        EXPECT_EQ(brush.Size().x, c.expectedSize);
        EXPECT_EQ(brush.Extents().y, c.expectedSize / 2);
        EXPECT_EQ(brush.PointMaxSpacing().x, c.expectedSpacing) << c.size << " " << c.spacing;
    }
    // Without a size the brush takes the mask's own: six values in rows of three make 3 x 2.
    MirraMakeupBrush fromMask({1, 2, 3, 4, 5, 6}, 3);
    EXPECT_EQ(fromMask.Size(), Vector2(3, 2));
    EXPECT_EQ(fromMask.MixColor, Color32(Color(0.5f, 0.5f, 0.5f, 1)));
}

TEST_F(PaintKitTest, SetUpCopiesTheSourceAndReportsWhatIsMissing) {
    auto* source = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    source->SetPixels32(std::vector<Color32>(4, Color32(1, 2, 3, 4)));
    source->Apply();
    auto* go = engine::GameObject::Create("Canvas");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* shared = NewMaterial();
    shared->SetTexture("_MainTex", source);
    renderer->set_sharedMaterial(shared);

    // The kit works on the renderer's own material instance and on a copy of the texture. Painting
    // therefore must not change the shared material or the source picture, which other objects
    // could be using.
    MirraPaintKit kit(go);
    ASSERT_NE(kit.TargetTexture(), nullptr);
    // The source is RGBA32 and the copy ARGB32, yet the pixel values have to come through
    // unchanged.
    EXPECT_EQ(kit.TargetTexture()->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(kit.TargetMaterial(), renderer->material());
    EXPECT_EQ(renderer->material()->GetTexture("_MainTex"), kit.TargetTexture());
    EXPECT_NE(kit.TargetMaterial(), shared);
    EXPECT_EQ(shared->GetTexture("_MainTex"), source);
    EXPECT_EQ(kit.TargetPixels(), std::vector<Color32>(4, Color32(1, 2, 3, 4)));
    EXPECT_FALSE(kit.CanPaint()); // brush, pattern and mask are not set yet
    kit.CurrentBrush = std::make_shared<MirraMakeupBrush>(nullptr);
    kit.CurrentPattern = std::make_shared<MirraMakeupPattern>();
    kit.CurrentPaintMask = std::make_shared<MirraMakeupMask>();
    kit.Paint(Vector2(0.5f, 0.5f));
    EXPECT_EQ(source->GetPixels32(), std::vector<Color32>(4, Color32(1, 2, 3, 4)));
    // Cleaning takes the target away, so CanPaint turns false although brush, pattern and mask are
    // still set. A later Paint is ignored and starts no stroke.
    kit.CleanTexture();
    EXPECT_FALSE(kit.CanPaint());
    kit.Paint(Vector2(0.5f, 0.5f));
    EXPECT_FALSE(kit.IsPainting());

    // The three kits stop at successive stages: no renderer to take a material from, a property
    // the material does not have, and a property with no texture in it. Each constructor completes
    // and reports through the log.
    MirraPaintKit noRenderer(engine::GameObject::Create("Empty"));
    ExpectLogContains("Mirrawood.MirraPaintKit->Constructor: target material not found in object !");
    MirraPaintKit noProperty(NewMaterial(), "_Detail");
    ExpectLogContains("Mirrawood.MirraPaintKit->InitMaterial: target material or property not found !");
    MirraPaintKit noTexture(NewMaterial());
    ExpectLogContains("Mirrawood.MirraPaintKit->InitTarget: target texture not found !");
    EXPECT_FALSE(noTexture.CanPaint());
}

} // namespace
