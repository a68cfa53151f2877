/*
 * Fixes the exact numbers behind colour handling: float to byte rounding, named colours, HSV
 * conversion, and parsing and writing of HTML colour strings. Float and byte colours are converted
 * back and forth throughout, so the rounding rule of the first test also decides the hex digits
 * expected in the last one.
 */
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(ColorTest, Color32ConversionRoundsLikeTheEngine) {
    const struct {
        float in;
        uint8_t out;
    } cases[] = {
        {0.0f, 0},          {1.0f, 255},        {-0.5f, 0},
        {1.5f, 255},        {0.5f, 128}, // 127.5 rounds to even
        {0.502f, 128},      {0.001f, 0},        {0.003f, 1},
        {0.998f, 254},      {0.2f, 51},         {100.0f / 255.0f, 100},
        {0.5f / 255.0f, 0}, {1.5f / 255.0f, 2},
    };
    // Just the red channel carries the input. Values are clamped to 0..1 before scaling by 255,
    // and ties go to the even byte: 0.5 / 255 gives 0 and 1.5 / 255 gives 2.
    for (const auto& c : cases) {
        EXPECT_EQ(Color32(Color(c.in, 0, 0, 1)).r, c.out) << c.in;
    }
    // NaN has to end as a definite byte, 0.
    EXPECT_EQ(Color32(Color(std::nanf(""), 1, 1, 1)).r, 0);
    // Byte interpolation truncates: the halfway value 127.5 becomes 127 in both directions,
    // whereas the conversion from Color gives 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 255, 10, 255), Color32(255, 0, 20, 255), 0.5f),
              Color32(127, 127, 15, 255));
    Color back = Color32(51, 0, 255, 128);
    EXPECT_FLOAT_EQ(back.r, 0.2f);
    EXPECT_FLOAT_EQ(back.b, 1.0f);
    EXPECT_FLOAT_EQ(back.a, 128.0f / 255.0f);
}

TEST(ColorTest, NamedColoursOperatorsAndText) {
    // The named yellow isn't pure (1, 1, 0).
    EXPECT_EQ(Color::yellow(), Color(1.0f, 0.921568632f, 0.0156862754f, 1.0f));
    EXPECT_EQ(Color::clear().a, 0.0f);
    EXPECT_EQ(Color::grey(), Color::gray());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // A t above 1 is clamped, so the result stops at the end colour.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    // Scaling by a number scales alpha as well.
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::red() * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
}

TEST(ColorTest, HsvRoundTrip) {
    // Hue runs 0..1 round the wheel, a sixth per sector: (1, 0.5, 0) is halfway through the first
    // sector, hence 1/12. Greys have no hue of their own and report 0 for both hue and saturation.
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color::green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.5f, 0.5f), 0.0f, 0.0f, 0.5f},
        {Color(1.0f, 0.5f, 0.0f), 1.0f / 12.0f, 1.0f, 1.0f},
        {Color(0.25f, 0.5f, 0.5f), 0.5f, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.ToString();
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb.ToString();
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb.ToString();
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb) << c.rgb.ToString();
    }
    // Hue 1 is a full turn and must meet hue 0 again.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());
}

TEST(ColorUtilityTest, ParsesGoodHtmlColours) {
    // Three and four digit forms double each digit, so #abc means #aabbcc. Without alpha digits
    // alpha is 255, and names match in any letter case.
    const struct {
        const char* text;
        Color32 expected;
    } cases[] = {
        {"#FF0000", {255, 0, 0, 255}},        {"#00ff0080", {0, 255, 0, 128}},
        {"#abc", {0xaa, 0xbb, 0xcc, 255}},    {"#abcd", {0xaa, 0xbb, 0xcc, 0xdd}},
        {"#123456", {0x12, 0x34, 0x56, 255}}, {"red", {255, 0, 0, 255}},
        {"Orange", {255, 165, 0, 255}},       {"LIGHTBLUE", {173, 216, 230, 255}},
        {"grey", {128, 128, 128, 255}},       {"black", {0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        Color color;
        // ASSERT ends the test on a failed parse, so the comparison below doesn't run on a colour
        // that was never filled in.
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(Color32(color), c.expected) << c.text;
    }
}

TEST(ColorUtilityTest, RejectsBadInputAndLeavesTheColour) {
    // Covers wrong digit counts, stray spaces, a missing '#' and unlisted names. "#-FF000" and
    // "#0x1234" have a valid length of six, so they are refused for their characters; "gray" fails
    // although "grey" parses.
    const char* bad[] = {"",         "#",          "FF0000",  "#FF",
                         "#FF00F",   "#FF0000001", "#GG0000", "#FF 000",
                         " #FF0000", "#FF0000 ",   "gray",    "notacolor",
                         "#-FF000",  "#0x1234",    "rede",    "#FFFFFFFFFFFFFFFF"};
    for (const char* text : bad) {
        // Starts from a recognisable colour to show that a failed parse doesn't write to the
        // output argument.
        Color color = Color::magenta();
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, Color::magenta()) << text;
    }
}

TEST(ColorUtilityTest, WritesHtmlStrings) {
    // 0.5 scales to 127.5 and rounds to the even 128, which is hex 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0, 1, 0.2f)), "0000FF33");
    Color parsed;
    // The writer leaves out '#', which the parser requires. The channels are multiples of 51/255,
    // so they pass through bytes without loss.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        "#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), parsed));
    EXPECT_EQ(parsed, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

} // namespace
} // namespace engine
