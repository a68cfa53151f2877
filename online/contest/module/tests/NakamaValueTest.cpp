// Single-value storage objects: the member "data" as the asked kind, or the kind's default.

#include "online/contest/module/NakamaValue.h"
#include "online/contest/module/BaaSMPUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Each row goes through four getters, so it also shows which kinds do not convert: 7 reads as an
// int and a double but not as true, and 2.5 reads as 0 for the int instead of being cut to 2.
TEST(NakamaValue, TheDataMemberAsTheAskedKindOrTheDefault) {
    const struct {
        const char* text;
        int asInt;
        bool asBool;
        const char* asString;
        double asDouble;
    } cases[] = {
        {R"({"data":7})", 7, false, "", 7.0},
        {R"({"data":true})", 0, true, "", 0.0},
        {R"({"data":"seven"})", 0, false, "seven", 0.0},
        {R"({"data":2.5})", 0, false, "", 2.5},
        {R"({"other":7})", 0, false, "", 0.0},
        {"not json", 0, false, "", 0.0},
        {R"({"data":99999999999})", 0, false, "", 99999999999.0},
        {"", 0, false, "", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(online::NakamaValue::GetInt(c.text), c.asInt);
        EXPECT_EQ(online::NakamaValue::GetBool(c.text), c.asBool);
        EXPECT_EQ(online::NakamaValue::GetString(c.text), c.asString);
        EXPECT_DOUBLE_EQ(online::NakamaValue::GetDouble(c.text), c.asDouble);
    }
    // 99999999999 is above the 32-bit maximum 2147483647, so GetInt gives its default in the table
    // while GetLong still returns the full number.
    EXPECT_EQ(online::NakamaValue::GetLong(R"({"data":99999999999})"), 99999999999);
}

} // namespace

namespace {

class BaaSMPUtilTest : public hftest::EngineFixture {};

TEST_F(BaaSMPUtilTest, ImageBytesDecodeIntoATextureOfTheirSize) {
    // Unequal sides make a swap of width and height show up.
    engine::Texture2D* source = engine::Texture2D::Create(3, 5);
    const std::vector<std::uint8_t> png = source->EncodeToPNG();
    engine::Ref<engine::Texture2D> decoded = online::BaaSMPUtil::CreateTexture(png);
    ASSERT_TRUE(decoded.get());
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 5);
    // Four bytes that form no image must give a null reference, not an empty texture.
    const std::vector<std::uint8_t> garbage = {1, 2, 3, 4};
    EXPECT_EQ(online::BaaSMPUtil::CreateTexture(garbage).get(), nullptr);
}

} // namespace
