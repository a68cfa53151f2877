// Colour helpers as tables: HSL round trips and fixed points, hue replacement with its corrections,
// multiplying a texture's pixels, and the texture formats the colour textures accept.
#include "studio/ui/MirraColorBlend.h"
#include "studio/ui/MirraColorConvert.h"
#include "studio/ui/MirraTexture.h"

#include "runtime/engine/render/Texture2D.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Vector3;
using studio::MirraColorBlend;
using studio::MirraColorConvert;
using studio::MirraTexture;

// Compares colours channel by channel, alpha included, within a tolerance that the tests of this
// file widen to 1 / 255 where a colour has been through a texture. The conversion and blend tests
// are plain functions without an engine; the texture tests use the engine fixture because they
// create textures and read the log. The conversions feed the blends, and the blends are passed to
// the texture helpers as functions, so a failure in an early test can explain those after it.
void ExpectColorNear(Color actual, Color expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Hue, saturation and lightness run from 0 to 1, with hue as a fraction of the full turn. For
// (0.2, 0.4, 0.6) the lightness is (0.6 + 0.2) / 2 = 0.4, the saturation 0.4 / 0.8 = 0.5, and the
// hue (4 + (0.2 - 0.4) / 0.4) / 6 = 7 / 12. A grey has no hue of its own and answers 0.
TEST(MirraColorConvertTest, RgbAndHslConvertBothWays) {
    struct Case {
        Color rgb;
        Vector3 hsl;
    } cases[] = {
        {{1, 0, 0, 1}, {0, 1, 0.5f}},
        {{0, 1, 0, 1}, {1.0f / 3, 1, 0.5f}},
        {{0, 0, 1, 1}, {2.0f / 3, 1, 0.5f}},
        {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
        {{0.75f, 0.25f, 0.25f, 1}, {0, 0.5f, 0.5f}},
        {{0.2f, 0.4f, 0.6f, 1}, {7.0f / 12, 0.5f, 0.4f}},
        {{1, 1, 0.8f, 1}, {1.0f / 6, 1, 0.9f}},
    };
    for (const Case& c : cases) {
        const Vector3 hsl = MirraColorConvert::Rgb2Hsl(c.rgb);
        EXPECT_NEAR(hsl.x, c.hsl.x, 1e-5f) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        EXPECT_NEAR(hsl.y, c.hsl.y, 1e-5f);
        EXPECT_NEAR(hsl.z, c.hsl.z, 1e-5f);
        // Converts back from the expected values and not from the computed ones, so an error in
        // one direction can't cancel an error in the other.
        ExpectColorNear(MirraColorConvert::Hsl2Rgb(c.hsl), c.rgb);
    }
    // Saturation 0 is the grey of the lightness whatever the hue.
    ExpectColorNear(MirraColorConvert::Hsl2Rgb(0.7f, 0, 0.3f), Color(0.3f, 0.3f, 0.3f, 1));
    // Alpha does not take part.
    EXPECT_NEAR(MirraColorConvert::Rgb2Hsl(Color(1, 0, 0, 0.2f)).z, 0.5f, 1e-6f);
}

TEST(MirraColorBlendTest, HueReplacementLiftsLowSaturationAndPullsDownHighValues) {
    float h = 0;
    float s = 0;
    float v = 0;
    struct Case {
        Color input; // HSV (0, s, v)
        // Threshold, factor and addend: a saturation of 0.1 lies below 0.2 and becomes 0.1 * 0.5 +
        // 0.1 = 0.15, while 0.3 stays. A threshold of 0 switches the correction off, as no
        // saturation is below it.
        Vector3 saturationFix;
        // The same layout with the test reversed: a value of 0.9 lies above 0.8 and becomes 0.9 *
        // 0.5 + 0.3 = 0.75, while 0.7 stays. A threshold of 2 is out of reach and switches it off.
        Vector3 lightFix;
        float saturation;
        float value;
    } cases[] = {
        {Color::HSVToRGB(0, 0.1f, 0.5f), {0.2f, 0.5f, 0.1f}, {2, 1, 0}, 0.15f, 0.5f},
        {Color::HSVToRGB(0, 0.3f, 0.5f), {0.2f, 0.5f, 0.1f}, {2, 1, 0}, 0.3f, 0.5f},
        {Color::HSVToRGB(0, 0.6f, 0.9f), {0, 1, 0}, {0.8f, 0.5f, 0.3f}, 0.6f, 0.75f},
        {Color::HSVToRGB(0, 0.6f, 0.7f), {0, 1, 0}, {0.8f, 0.5f, 0.3f}, 0.6f, 0.7f},
    };
    for (const Case& c : cases) {
        const Color out = MirraColorBlend::ReplaceHue(c.input, 0.5f, c.saturationFix, c.lightFix);
        Color::RGBToHSV(out, h, s, v);
        EXPECT_NEAR(h, 0.5f, 1e-4f);
        EXPECT_NEAR(s, c.saturation, 1e-4f);
        EXPECT_NEAR(v, c.value, 1e-4f);
        EXPECT_EQ(out.a, 1.0f);
    }
    // The hue of a second colour: red takes the hue of blue, alpha becomes 1.
    ExpectColorNear(MirraColorBlend::ReplaceHue(Color(1, 0, 0, 0.3f), Color(0, 0, 1, 1)), Color(0, 0, 1, 1));
    // The colour channels are multiplied and the first colour's alpha is kept: 0.4, not 0.4 * 0.5.
    ExpectColorNear(MirraColorBlend::Multiply_NoAlpha(Color(0.5f, 1, 0.2f, 0.4f), Color(0.5f, 0.5f, 1, 0.5f)),
                    Color(0.25f, 0.5f, 0.2f, 0.4f));
}

class MirraTextureTest : public hftest::EngineFixture {};

TEST_F(MirraTextureTest, BlendMultipliesPixelsAndScalesTheColourByTheMixingFactor) {
    auto* texture = MirraTexture::CreateColorTexture(2, 2, true, engine::TextureFormat::ARGB32,
                                                     Color(1, 0.8f, 0.4f, 0.8f));
    ASSERT_NE(texture, nullptr);
    // Taken after creation, so that uploads made while creating the texture don't count against
    // the blend.
    const int uploads = texture->applyCount();
    MirraTexture::BlendTextureColor(texture, Color(0.5f, 1, 1, 0.5f), MirraColorBlend::Multiply, 0.5f);
    EXPECT_EQ(texture->applyCount(), uploads); // the caller uploads
    // The mixing factor scales the colour channels only: red is 1 * 0.5 * 0.5 = 0.25, but alpha is
    // 0.8 * 0.5 = 0.4. The tolerance allows for channels stored in 8 bits.
    ExpectColorNear(texture->GetPixel(1, 1), Color(0.25f, 0.4f, 0.2f, 0.4f), 1.0f / 255);

    auto* grey = MirraTexture::CreateColor32Texture(1, 1, false, engine::TextureFormat::ARGB32,
                                                    engine::Color32(255, 255, 255, 255));
    // The HSL value is pure green, so multiplying a white pixel by it must give exactly that
    // green.
    MirraTexture::BlendTextureColorHSL(grey, Vector3(1.0f / 3, 1, 0.5f), MirraColorBlend::Multiply_NoAlpha);
    ExpectColorNear(grey->GetPixel(0, 0), Color(0, 1, 0, 1), 1.0f / 255);
}

// The two creators accept different sets: ARGB32 passes both, RGB24 and Alpha8 pass just the Color
// version, and the remaining two rows are refused by both. A refusal is a null result plus a log
// line naming the creator and the format.
TEST_F(MirraTextureTest, OnlyTheListedFormatsAreMade) {
    struct Case {
        engine::TextureFormat format;
        bool color32Made;
        bool colorMade;
    } cases[] = {
        {engine::TextureFormat::ARGB32, true, true},
        {engine::TextureFormat::RGB24, false, true},
        {engine::TextureFormat::Alpha8, false, true},
        {engine::TextureFormat::ARGB4444, false, false},
        {engine::TextureFormat::RGBA32, false, false},
    };
    for (const Case& c : cases) {
        // Drops the messages of earlier rows, so the log checks see just what this format caused.
        ClearLog();
        const std::string name = engine::TextureFormatName(c.format);
        auto* a = MirraTexture::CreateColor32Texture(3, 2, true, c.format, engine::Color32(1, 2, 3, 4));
        EXPECT_EQ(a != nullptr, c.color32Made) << name;
        if (!c.color32Made) {
            ExpectLogContains("MirraTexture->CreateColor32Texture: texture format [" + name + "] NOT supported.");
        } else {
            // Index 5 is the last pixel of a 3 by 2 texture, so the fill must have reached the
            // end.
            EXPECT_EQ(a->GetPixels32()[5], engine::Color32(1, 2, 3, 4));
            EXPECT_EQ(a->mipmapCount(), 1);
        }
        auto* b = MirraTexture::CreateColorTexture(3, 2, false, c.format, Color(1, 1, 1, 1));
        EXPECT_EQ(b != nullptr, c.colorMade) << name;
        if (!c.colorMade) {
            ExpectLogContains("MirraTexture->CreateColorTexture: texture format [" + name + "] NOT supported.");
        } else {
            EXPECT_EQ(b->width(), 3);
            EXPECT_EQ(b->format(), c.format);
        }
    }
}

} // namespace
