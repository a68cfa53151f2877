// The value, text and time helpers of the studio's tool collection, and the random draws.
#include "runtime/base/FormatException.h"
#include "runtime/base/LocalTimeZone.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Random.h"
#include "studio/ui/MCRandom.h"
#include "studio/ui/MCTool.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/sdk/SecureRandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace mctooltest {

// Checks MCTool's conversions and MCRandom's draws against fixed expectations, mostly tables of
// inputs and results. Whatever could vary is pinned first: the time zone, the wall clock, the
// memory size, the seed of the shared generator and the bytes queued in the secure source. The
// random tests separate two kinds of helper: weighted and boolean draws use the shared generator
// as it stands, while ranges reseed it from the secure source. Medal serves the parsing tests,
// with its names registered through HF_JSON_ENUM.
enum class Medal { Gold = 0, Silver = 1, Bronze = 2 };
HF_JSON_ENUM(Medal, Gold, Silver, Bronze)

using studio::MCTool;

class MCToolValuesTest : public hftest::EngineFixture {};

TEST_F(MCToolValuesTest, RankSuffixFollowsTheLastTwoDigits) {
    // The last two digits go before the last one: 111 ends in 11 and takes "th", while 121 ends in
    // 21 and takes "st". Zero and negative numbers take "th" as well, so -1 becomes "-1th".
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "1st"},       {2, "2nd"},       {3, "3rd"},       {4, "4th"},       {11, "11th"},
        {12, "12th"},     {13, "13th"},     {20, "20th"},     {21, "21st"},     {22, "22nd"},
        {23, "23rd"},     {101, "101st"},   {102, "102nd"},   {111, "111th"},   {112, "112th"},
        {113, "113th"},   {121, "121st"},   {1011, "1011th"}, {1012, "1012th"}, {0, "0th"},
        {-1, "-1th"},     {-2, "-2th"},
    };
    for (const auto& [n, text] : cases) {
        EXPECT_EQ(MCTool::RankSuffix(n), text) << n;
    }
}

TEST_F(MCToolValuesTest, ColourConversionsRoundHalvesToEvenAndCompareWithoutAlpha) {
    struct Case {
        engine::Color in;
        engine::Color out;
    };
    // Channels are multiplied by 255 and rounded: 0.5 gives 127.5 and then 128, 0.1 gives 25.5 and
    // then 26. Values outside 0 to 1 pass through, so 2.0 becomes 510 and -0.1 becomes -26.
    const std::vector<Case> to255 = {
        {{0.5f, 0.5f, 0.5f, 1.0f}, {128, 128, 128, 255}},
        {{0.1f, 0.0f, 1.0f, 0.0f}, {26, 0, 255, 0}},
        {{2.0f, -0.1f, 0.2f, 0.5f}, {510, -26, 51, 128}}, // no clamping
    };
    for (const Case& c : to255) {
        EXPECT_EQ(MCTool::Color1To255(c.in), c.out) << c.in.ToString();
    }
    EXPECT_EQ(MCTool::Color255To1({255, 51, 0, 255}), engine::Color(1.0f, 0.2f, 0.0f, 1.0f));
    // The overload with separate numbers treats a missing alpha as 255, which is fully opaque.
    EXPECT_EQ(MCTool::Color255To1(255, 51, 0), engine::Color(1.0f, 0.2f, 0.0f, 1.0f));
    EXPECT_EQ(MCTool::Color255To1(0, 0, 0, 51).a, 0.2f);

    // A red difference of 0.003 still counts as equal and a blue one of 0.005 does not. The alphas
    // here are 0 and 1, which shows that alpha plays no part.
    EXPECT_TRUE(MCTool::ColorEqual({0.5f, 0.2f, 0.1f, 0.0f}, {0.503f, 0.2f, 0.1f, 1.0f}));
    EXPECT_FALSE(MCTool::ColorEqual({0.5f, 0.2f, 0.1f, 1.0f}, {0.5f, 0.2f, 0.105f, 1.0f}));

    EXPECT_EQ(MCTool::StringToColor(""), engine::Color::white());
    // Six hexadecimal digits mean full opacity; eight carry the alpha in the last pair. Writing a
    // colour back gives eight digits, so a six-digit text returns with FF added.
    EXPECT_EQ(MCTool::StringToColor("502B65"), engine::Color(0x50 / 255.0f, 0x2B / 255.0f, 0x65 / 255.0f, 1.0f));
    EXPECT_EQ(MCTool::StringToColor("FFDD3B80").a, 0x80 / 255.0f);
    EXPECT_EQ(MCTool::ColorToString(MCTool::StringToColor("502B65")), "502B65FF");
}

TEST_F(MCToolValuesTest, VectorTextsDropTheirBracketsAndNeedExactlyThreeNumbers) {
    // Round and square brackets, inner spaces and exponents are accepted. A count other than three
    // yields the zero vector without an error, so a caller can't tell a malformed text from a real
    // zero.
    const std::vector<std::pair<std::string, engine::Vector3>> cases = {
        {"(1,2,3)", {1, 2, 3}},       {"(1, 2.5, -3)", {1, 2.5f, -3}}, {"[4, 5, 6]", {4, 5, 6}},
        {"( 1e1 ,2,3)", {10, 2, 3}},  {"(1,2)", {0, 0, 0}},             {"(1,2,3,4)", {0, 0, 0}},
        {"", {0, 0, 0}},              {"(", {0, 0, 0}},
    };
    for (const auto& [text, v] : cases) {
        EXPECT_EQ(MCTool::CreateVecotr3(text), v) << text;
    }
    // With three parts present, one that is not a number throws instead of giving zero.
    EXPECT_THROW(MCTool::CreateVecotr3("(1,x,3)"), base::FormatException);
    EXPECT_EQ(MCTool::Vector3ToString({1.0f, 2.5f, -3.0f}), "(1, 2.5, -3)");
    // These values have exact binary forms, so the round trip can be compared for strict equality.
    EXPECT_EQ(MCTool::CreateVecotr3(MCTool::Vector3ToString({0.25f, -7.0f, 100.5f})),
              engine::Vector3(0.25f, -7.0f, 100.5f));
}

TEST_F(MCToolValuesTest, EnumerationsParseByExactNameOrNumberAndRefuseAnythingElse) {
    // Both functions are tried, one with a name and one with a number; 2 is Bronze's value.
    EXPECT_EQ(MCTool::GetEnmu<Medal>("Silver"), Medal::Silver);
    EXPECT_EQ(MCTool::TrunEnum<Medal>("2"), Medal::Bronze);
    for (const char* bad : {"silver", "", "Platinum", "1.5"}) {
        EXPECT_THROW(MCTool::GetEnmu<Medal>(bad), std::invalid_argument) << bad;
    }
}

TEST_F(MCToolValuesTest, JsonKeyTestsNeedAnObjectHoldingTheExactKey) {
    const json::Tree object = json::Tree::parse(R"({"Level": 3, "empty": null})");
    // The array holds "Level" as an element, not as a key, so it must not match. The bare string
    // below has the right text but is no object either.
    const json::Tree array = json::Tree::parse(R"(["Level"])");
    const json::Tree text = "Level";
    EXPECT_TRUE(MCTool::JSContainsKey(&object, "Level"));
    // The key counts as present even though its value is null.
    EXPECT_TRUE(MCTool::JSContainsKey(&object, "empty"));
    EXPECT_FALSE(MCTool::JSContainsKey(&object, "level"));
    EXPECT_FALSE(MCTool::JSContainsKey(&array, "Level"));
    EXPECT_FALSE(MCTool::JSContainsKey(&text, "Level"));
    EXPECT_FALSE(MCTool::JSContainsKey(nullptr, "Level"));
}

TEST_F(MCToolValuesTest, SecondsCountFromTheLocalEpochAndTextsReadBackAsLocalTimes) {
    // Tokyo is nine hours ahead of UTC, so the Unix epoch reads 09:00 there. Seconds are added to
    // that local time: 60 gives 09:01 and -3600 gives 08:00.
    base::ScopedLocalTimeZone tokyo("Asia/Tokyo");
    const base::DateTime epoch = MCTool::LocalEpoch();
    EXPECT_EQ(epoch, base::DateTime(1970, 1, 1, 9, 0, 0));

    EXPECT_EQ(MCTool::StringConverToDateTime("0"), epoch);
    EXPECT_EQ(MCTool::StringConverToDateTime("60"), base::DateTime(1970, 1, 1, 9, 1, 0));
    EXPECT_EQ(MCTool::StringConverToDateTime("-3600"), base::DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(MCTool::StringConverToDateTime(""), base::DateTime(1970, 1, 1));
    EXPECT_THROW(MCTool::StringConverToDateTime("1.5"), base::FormatException);

    // The clock is set in UTC, while Now() is local and reads 16:08:09. ConvertDateTime has to
    // take the nine hours off again to arrive at the same second count.
    wallClock().Set(base::DateTime(2024, 3, 5, 7, 8, 9, base::DateTimeKind::Utc));
    const std::int64_t now = base::DateTime(2024, 3, 5, 7, 8, 9, base::DateTimeKind::Utc).ToUnixTimeSeconds();
    EXPECT_EQ(MCTool::ConvertDateTime(base::DateTime::Now()), now);
    EXPECT_EQ(MCTool::GetTime(), static_cast<std::int32_t>(now));
    EXPECT_EQ(MCTool::RecordCurTime(), std::to_string(now));
    EXPECT_EQ(MCTool::StringConverToDateTime(MCTool::RecordCurTime()), base::DateTime::Now());
    // The fraction is cut off rather than rounded, so 90.9 seconds count as 90.
    EXPECT_EQ(MCTool::ConvertDateTime(epoch.AddSeconds(90.9)), 90) << "truncated";

    // Month, day and time parts are written without leading zeros.
    EXPECT_EQ(MCTool::DateToStirng(base::DateTime(2024, 3, 5, 7, 8, 9)), "2024年3月5日7时8分9秒");
}

TEST_F(MCToolValuesTest, LowDevicesHaveLessThan600Megabytes) {
    engine::SystemInfo::set_systemMemorySize(599);
    EXPECT_TRUE(MCTool::IsLowDevice());
    // The limit itself no longer counts as low: 599 does, 600 does not.
    engine::SystemInfo::set_systemMemorySize(600);
    EXPECT_FALSE(MCTool::IsLowDevice());
    // Undoes the override, so the made-up memory size does not reach later tests.
    engine::SystemInfo::ResetForTests();
    EXPECT_FALSE(MCTool::GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(MCToolValuesTest, AskingForAnInjectedInstanceBeforeTheKernelExistsIsAnError) {
    EXPECT_THROW(MCTool::GetInstance<int>(), std::logic_error);
}

TEST_F(MCToolValuesTest, WeightedDrawsNeverPickAZeroWeightUnlessAllAreZero) {
    // A fixed seed makes the draws below repeat identically on each run.
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        // One index holds all the weight, so every draw has to land on it, through MCTool and
        // MCRandom alike.
        ASSERT_EQ(MCTool::RandomByWeight({0, 5, 0}), 1);
        ASSERT_EQ(studio::MCRandom::RandomByWeight({0, 0, 3}), 2);
    }
    // With nothing to choose between, the answer is index 0, even for an empty list, so callers
    // must not use it to index an empty list.
    EXPECT_EQ(MCTool::RandomByWeight({0, 0}), 0);
    EXPECT_EQ(MCTool::RandomByWeight({}), 0);

    int counts[2] = {0, 0};
    std::set<bool> bools;
    for (int i = 0; i < 1000; ++i) {
        ++counts[MCTool::RandomByWeight({1, 1})];
        bools.insert(MCTool::RandomBool());
        bools.insert(studio::MCRandom::Bool());
    }
    // Equal weights should give about 500 each. The standard deviation of 1000 such draws is near
    // 16, so 400 leaves a margin of over six deviations.
    EXPECT_GT(counts[0], 400);
    EXPECT_GT(counts[1], 400);
    EXPECT_EQ(bools.size(), 2u);
}

TEST_F(MCToolValuesTest, TheWeightedDrawAndBoolDoNotReseedTheSharedGenerator) {
    engine::Random::InitState(11);
    const auto before = engine::Random::state();
    // One value() call shows how far a single draw moves the state. After rewinding, RandomBool
    // must leave the generator in that same state, which a reseed would not.
    engine::Random::value();
    const auto expected = engine::Random::state();
    engine::Random::set_state(before);
    MCTool::RandomBool();
    EXPECT_EQ(engine::Random::state(), expected);
    EXPECT_EQ(sdk::SecureRandomSource::Current().readCount(), 0);
}

TEST_F(MCToolValuesTest, RangesReseedTheSharedGeneratorFromTheSecureSource) {
    auto& source = sdk::SecureRandomSource::Current();
    // Read with the lowest byte first, these four bytes form 0x80000001, which as a signed number
    // is negative; seeds may have either sign.
    source.QueueBytes({0x01, 0x00, 0x00, 0x80});
    EXPECT_EQ(studio::MCRandom::GetRandomSeed(), static_cast<std::int32_t>(0x80000001u)) << "little-endian";

    // 0x2A is 42, so the range call must seed the shared generator with 42 and draw once.
    // Repeating both steps by hand has to give the same number, and the float overload is checked
    // the same way.
    source.QueueBytes({0x2A, 0x00, 0x00, 0x00});
    const int drawn = studio::MCRandom::Range(0, 1000);
    engine::Random::InitState(42);
    EXPECT_EQ(engine::Random::Range(0, 1000), drawn) << "seeded with 42 before the draw";

    source.QueueBytes({0x2A, 0x00, 0x00, 0x00});
    const float drawnFloat = studio::MCRandom::Range(-1.0f, 1.0f);
    engine::Random::InitState(42);
    EXPECT_EQ(engine::Random::Range(-1.0f, 1.0f), drawnFloat);

    // An empty range returns its lower bound.
    EXPECT_EQ(studio::MCRandom::Range(5, 5), 5);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        // The upper bound is exclusive for integers, so Range(0, 2) gives just 0 and 1. Called
        // without arguments, the range runs from 0 up to but not including 2147483647.
        seen.insert(studio::MCRandom::Range(0, 2));
        const int any = studio::MCRandom::Range();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, 2147483647);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

} // namespace mctooltest
