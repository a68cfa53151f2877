/*
 * Pins down the results of the helpers that work on plain values: text, sequences, collections,
 * numbers, colours, angles, platforms and the type registry. Most tests are tables of inputs with
 * expected outputs, and they concentrate on the edges: empty and null input, ties, overflow,
 * rounding and values far out of range. The tests stand alone, except that the type registry is
 * shared static state, so its test clears it before and after use. Results that depend on chance
 * are checked only for range or content.
 */
#include "framework/core/extensions/CollectionExtensions.h"
#include "framework/core/extensions/ColorUtils.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/extensions/MiscExtensions.h"
#include "framework/core/extensions/PlatformExtensions.h"
#include "framework/core/extensions/ReflectionUtils.h"
#include "framework/core/extensions/StringExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fw {
namespace {

// Numbers below 1000, negative ones included, are printed unchanged. From there the unit sets the
// scale and the size sets the decimals: 1000 gives 1.000K with three, while 12345 gives 12.3K with
// one. 999949 is 999.949K and still rounds to 999.9K, but 999999 would round to 1000.0K and so
// becomes 1.000M.
TEST(StringExtensionsTest, KiloFormat) {
    struct Case {
        std::int32_t num;
        const char* text;
    };
    for (const Case& c :
         {Case{999, "999"}, Case{1000, "1.000K"}, Case{12345, "12.3K"}, Case{2500000, "2.500M"},
          Case{2000000000, "2.000G"}, Case{-5000, "-5000"}, Case{0, "0"},
          // Values that round up to 1000 of their unit go to the next unit.
          Case{999999, "1.000M"}, Case{999999999, "1.000G"}, Case{999949, "999.9K"},
          Case{9999999, "10.000M"}}) {
        EXPECT_EQ(StringExtensions::KiloFormat(c.num), c.text) << c.num;
    }
    // The float overload drops the fraction before formatting: 1999.9 is treated as 1999 and gives
    // 1.999K. Formatting 1.9999 directly would round up to 2.000K.
    EXPECT_EQ(StringExtensions::KiloFormat(1999.9f), "1.999K");
}

// The limit applies to the kept text only, and the marker is added on top of it. The text "a" plus
// an emoji is three units long, so a limit of 2 falls inside the emoji and leaves just "a", while
// a limit of 3 keeps the whole text without a marker.
TEST(StringExtensionsTest, SSubstringCountsUtf16Units) {
    struct Case {
        std::string text;
        int max;
        std::string expected;
    };
    for (const Case& c :
         {Case{"abcde", 5, "abcde"}, Case{"abcdef", 5, "abcde... TRUNCATED"}, Case{"", 0, ""},
          Case{"ab", 0, "... TRUNCATED"},
          // é is one unit, the emoji two: the cut never splits a character.
          Case{"\xC3\xA9x", 1, "\xC3\xA9... TRUNCATED"}, Case{"a\xF0\x9F\x98\x80", 2, "a... TRUNCATED"},
          Case{"a\xF0\x9F\x98\x80", 3, "a\xF0\x9F\x98\x80"}}) {
        EXPECT_EQ(StringExtensions::SSubstring(c.text, c.max), c.expected) << c.text << " " << c.max;
    }
}

TEST(StringExtensionsTest, BytesEmptinessAndTitles) {
    // The é takes two bytes in the source string but becomes a single question mark, so
    // replacement works per character and not per byte. The letter after the escape must not be a
    // hex digit, because C++ would read it as part of the escape.
    EXPECT_EQ(StringExtensions::ToByteArray("a\xC3\xA9z"), (std::vector<std::uint8_t>{'a', '?', 'z'}));
    // The cast selects the pointer overload.
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(std::string("x")));
    EXPECT_EQ(StringExtensions::ToTitle("hELLO wORLD"), "Hello World");
}

TEST(EnumerableExtensionsTest, FoldsOverSequences) {
    const std::vector<int> empty;
    const std::vector<int> nums{3, 9, 2};
    // The predicate accepts everything, so -1 can only come from the sequence being empty.
    EXPECT_EQ(EnumerableExtensions::FirstIndex(empty, [](int) { return true; }), -1);
    EXPECT_EQ(EnumerableExtensions::FirstIndex(nums, [](int v) { return v == 3; }), 0);
    EXPECT_EQ(EnumerableExtensions::FirstIndex(nums, [](int v) { return v == 2; }), 2);
    // An empty sequence gives the lowest value of the type, which a caller can't tell apart from a
    // real element with that value. For double this is lowest(), since min() is the smallest
    // positive normal number.
    EXPECT_EQ(EnumerableExtensions::Max(empty), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(EnumerableExtensions::Max(nums), 9);
    EXPECT_EQ(EnumerableExtensions::Max(std::vector<double>{}), std::numeric_limits<double>::lowest());
    // NaN is passed over and does not stick as the maximum.
    EXPECT_EQ(EnumerableExtensions::Max(std::vector<double>{1.0, std::nan(""), 2.0}), 2.0);
    EXPECT_EQ(EnumerableExtensions::Sum(empty), 0);
    // The sum is expected to wrap around to the minimum. Plain signed addition can't be relied on
    // for this, as signed overflow is undefined in C++.
    EXPECT_EQ(EnumerableExtensions::Sum(std::vector<int>{std::numeric_limits<int>::max(), 1}),
              std::numeric_limits<int>::min());
    // Folds from the left, starting at the seed: "", "3", "39", "392".
    EXPECT_EQ(EnumerableExtensions::Aggregate(nums, std::string(),
                                              [](std::string a, int v) { return a + std::to_string(v); }),
              "392");
    EXPECT_EQ(EnumerableExtensions::CalculateHash(std::vector<int>{}), 0);
    const std::vector<std::string> words{"apple", "avocado", "banana", "blueberry", "cherry"};
    // SelectDistinct keeps the first element of each key, whereas the dictionary below keeps the
    // last: for 'a' the one yields apple and the other avocado.
    EXPECT_EQ(EnumerableExtensions::SelectDistinct(words, [](const std::string& w) { return w[0]; }),
              (std::vector<std::string>{"apple", "banana", "cherry"}));
    auto byFirst =
        EnumerableExtensions::ToDefaultingDictionary(words, [](const std::string& w) { return w[0]; });
    EXPECT_EQ(byFirst['a'], "avocado");
    // A key that was not in the input reads as a default-constructed value instead of failing.
    EXPECT_EQ(byFirst['z'], "");
}

TEST(EnumerableExtensionsTest, ThenByDescendingBreaksTiesByDecreasingKey) {
    struct Item {
        int group;
        int key;
    };
    // The comparison returns a negative, zero or positive number. Plain subtraction does for these
    // small groups but could overflow for values far apart.
    OrderedEnumerable<Item> byGroup({{1, 1}, {0, 5}, {1, 3}, {0, 7}, {1, 2}},
                                    [](const Item& a, const Item& b) { return a.group - b.group; });
    auto sorted = OrderedEnumerables::ThenByDescending(byGroup, [](const Item& i) { return i.key; }).ToList();
    std::vector<int> keys;
    for (const Item& i : sorted) {
        keys.push_back(i.key);
    }
    // Group 0 holds 5 and 7 and group 1 holds 1, 3 and 2. The secondary key only orders items
    // inside a group, hence 7, 5 and then 3, 2, 1.
    EXPECT_EQ(keys, (std::vector<int>{7, 5, 3, 2, 1}));
    // Starts from byGroup again, so the descending call must have left it unchanged. In ascending
    // order group 1 ends with 3.
    auto ascending = OrderedEnumerables::ThenBy(byGroup, [](const Item& i) { return i.key; }).ToList();
    EXPECT_EQ(ascending.back().key, 3);
}

// Clone adds 100, so a test can tell a call to Clone from a copied pointer.
struct Cloneable {
    int v;
    std::shared_ptr<Cloneable> Clone() const { return std::make_shared<Cloneable>(Cloneable{v + 100}); }
    std::string ToString() const { return "c" + std::to_string(v); }
};

TEST(CollectionExtensionsTest, TextsCopiesAndProjections) {
    EXPECT_EQ(ICollectionExtensions::ArrayString(std::vector<int>{1, 2, 3}), "[1,2,3]");
    EXPECT_EQ(ICollectionExtensions::ArrayString(std::vector<int>{}), "[]");
    // A null container prints as null, unlike an empty one, which prints as brackets.
    EXPECT_EQ(ICollectionExtensions::ArrayString(static_cast<const std::vector<int>*>(nullptr)), "null");
    std::vector<std::shared_ptr<Cloneable>> items{std::make_shared<Cloneable>(Cloneable{1}), nullptr};
    EXPECT_EQ(ICollectionExtensions::ArrayString(items), "[c1,null]");
    // Null elements stay null at their position, so the copy has the same length as the source.
    auto copies = ICollectionExtensions::Clone(items);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->v, 101);
    EXPECT_EQ(copies[1], nullptr);
    EXPECT_EQ(ICollectionExtensions::Select(std::vector<int>{1, 2}, [](int v) { return v * 2.5; }),
              (std::vector<double>{2.5, 5.0}));
}

// Going from the back means that erasing an element shifts only elements already visited, so none
// is skipped or seen twice. The survivors keep their order.
TEST(CollectionExtensionsTest, RemoveAllVisitsEveryElementLastFirst) {
    std::vector<int> list{1, 2, 3, 4};
    std::vector<int> visited;
    IListExtensions::RemoveAll(list, [&](int v) {
        visited.push_back(v);
        return true;
    });
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(visited, (std::vector<int>{4, 3, 2, 1}));
    std::vector<int> some{1, 2, 3, 4, 5};
    IListExtensions::RemoveAll(some, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(some, (std::vector<int>{1, 3, 5}));
}

TEST(CollectionExtensionsTest, RandomPicksAndShuffles) {
    EXPECT_THROW(IListExtensions::GetRandomItem(std::vector<int>{}), std::out_of_range);
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    // The pick is random, so only its range can be checked.
    for (int i = 0; i < 20; ++i) {
        const int v = IListExtensions::GetRandomItem(list);
        EXPECT_TRUE(v >= 1 && v <= 6);
    }
    auto shuffled = IListExtensions::Shuffle(list);
    // Sorting undoes the random order and shows that the shuffle lost and repeated nothing.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
    std::map<std::string, int> a{{"x", 1}, {"y", 2}}, b{{"x", 0}, {"y", 0}};
    // Minus compares keys only: x and y are removed although their values differ in b.
    EXPECT_TRUE(DictionaryExtensions::Minus(a, b).empty());
    EXPECT_EQ(DictionaryExtensions::Minus(a, std::map<std::string, int>{{"x", 9}}).size(), 1u);
}

TEST(MiscExtensionsTest, DeviationCallbacksAndNumbers) {
    // The mean is 5 and the squared distances add up to 32. Dividing by all 8 values gives 4,
    // whose root is 2; dividing by 7, as for a sample, would give about 2.14.
    EXPECT_DOUBLE_EQ(DoubleExtensions::StandardDeviation({2, 4, 4, 4, 5, 5, 7, 9}), 2.0);
    EXPECT_EQ(DoubleExtensions::StandardDeviation({}), 0.0);
    int fired = 0;
    ActionExtensions::SafeFire(std::function<void(int)>([&](int v) { fired = v; }), 5);
    // An empty std::function is skipped; calling it directly would throw std::bad_function_call.
    ActionExtensions::SafeFire(std::function<void(int)>(), 7);
    EXPECT_EQ(fired, 5);
    EXPECT_TRUE(ObjectExtensions::IsNumber(std::any(3)));
    EXPECT_TRUE(ObjectExtensions::IsNumber(std::any(2.5f)));
    // An optional that holds a number counts as a number, while bool and char do not, although C++
    // treats both as arithmetic types.
    EXPECT_TRUE(ObjectExtensions::IsNumber(std::any(std::optional<std::uint8_t>(1))));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any(true)));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any('c')));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any()));
    EXPECT_FALSE(ObjectExtensions::IsNumber(std::any(std::string("1"))));
}

TEST(ColorUtilsTest, HexHueAndHsv) {
    const engine::Color32 c(255, 128, 0, 64);
    EXPECT_EQ(ColorUtils::ColorToHex(c), "FF8000");
    EXPECT_EQ(ColorUtils::ColorToHex(c, true), "FF800040");
    // The Color overload writes alpha without being asked, while ColorToHex needs the flag. The
    // channels are given as n/255 so that they convert back to exactly 128 and 64.
    EXPECT_EQ(ColorExtensions::ToHex(engine::Color(1.0f, 128 / 255.0f, 0.0f, 64 / 255.0f)), "FF800040");
    EXPECT_FLOAT_EQ(ColorUtils::HexToColor("FF8000").a, 1.0f);
    EXPECT_FLOAT_EQ(ColorUtils::HexToColor("FF800040").a, 64 / 255.0f);
    // The two failures are told apart by exception type: a character that is not a hex digit, and
    // text too short for three channel pairs.
    EXPECT_THROW(ColorUtils::HexToColor("#FF8000"), std::invalid_argument);
    EXPECT_THROW(ColorUtils::HexToColor("FF80"), std::out_of_range);
    struct Hue {
        engine::Color color;
        float hue;
    };
    // Pure red is reported as 360, not 0, which leaves 0 for greys that have no hue. ColorFromHSV
    // accepts both ends and gives the same red for either.
    for (const Hue& h : {Hue{engine::Color(1, 0, 0, 1), 360}, Hue{engine::Color(0, 1, 0, 1), 120},
                         Hue{engine::Color(0, 0, 1, 1), 240}, Hue{engine::Color(0.5f, 0.5f, 0.5f, 1), 0}}) {
        EXPECT_FLOAT_EQ(ColorUtils::GetHue(h.color), h.hue);
    }
    const engine::Color at0 = ColorUtils::ColorFromHSV(0, 1, 1);
    const engine::Color at360 = ColorUtils::ColorFromHSV(360, 1, 1);
    EXPECT_EQ(ColorUtils::ColorToHex(engine::Color32(at0)), ColorUtils::ColorToHex(engine::Color32(at360)));
    // Red lies at 360 degrees, and half a turn away is 180, which is cyan.
    EXPECT_EQ(ColorUtils::ColorToHex(engine::Color32(ColorUtils::Opposite(engine::Color(1, 0, 0, 1)))),
              "00FFFF");
    for (const auto& [angle, clamped] :
         std::vector<std::pair<float, float>>{{720, 360}, {725, 5}, {-400, -40}}) {
        EXPECT_FLOAT_EQ(GeomUtils::ClampDegrees(angle), clamped);
    }
}

// The result keeps the sign of the input and lies between -360 and 360, both ends included. Whole
// turns beyond the range end at 360 or -360 and not at 0, so 1080 gives 360, while 725 gives 5.
TEST(GeomUtilsTest, ClampDegreesKeepsEveryAngleWithinAFullTurnEachWayAndEndsForAny) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float angle;
        float clamped;
    };
    // Floats near 360 * 2^26 lie 2048 apart, so subtracting 360 changes nothing and a loop of
    // subtractions would never finish. The added 4096 is two such steps and therefore exact: 4096
    // minus 11 turns of 360, or 3960, leaves 136.
    const Case cases[] = {
        {0.0f, 0.0f},
        {360.0f, 360.0f},
        {-360.0f, -360.0f},
        {359.5f, 359.5f},
        {-12.25f, -12.25f},
        {360.5f, 0.5f},
        {720.0f, 360.0f},
        {1080.0f, 360.0f},
        {725.0f, 5.0f},
        {-400.0f, -40.0f},
        {-720.0f, -360.0f},
        {-1090.0f, -10.0f},
        // Far beyond where taking 360 off a float changes it: whole turns of 360 * 2^26.
        {360.0f * 67108864.0f, 360.0f},
        {-360.0f * 67108864.0f, -360.0f},
        {360.0f * 67108864.0f + 4096.0f, 136.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GeomUtils::ClampDegrees(c.angle), c.clamped) << c.angle;
    }
    // Only the range is checked for these values.
    for (float huge : {1.0e10f, -1.0e10f, std::numeric_limits<float>::max()}) {
        const float clamped = GeomUtils::ClampDegrees(huge);
        EXPECT_GE(clamped, -360.0f) << huge;
        EXPECT_LE(clamped, 360.0f) << huge;
    }
    // Infinity has no remainder, so it gives NaN just as NaN itself does.
    for (float odd : {inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(GeomUtils::ClampDegrees(odd))) << odd;
    }
}

// The checks are narrower than a plain split into editors and desktop players: LinuxEditor and
// LinuxPlayer are both expected to give false.
TEST(PlatformTest, EditorsAndStandalonePlayers) {
    using P = engine::RuntimePlatform;
    EXPECT_TRUE(RuntimePlatformExtensions::IsEditor(P::OSXEditor));
    EXPECT_FALSE(RuntimePlatformExtensions::IsEditor(P::LinuxEditor));
    EXPECT_TRUE(ApplicationExtensions::IsStandalone(P::WindowsPlayer));
    EXPECT_FALSE(ApplicationExtensions::IsStandalone(P::LinuxPlayer));
    EXPECT_FALSE(ApplicationExtensions::IsStandalone(P::Android));
    EXPECT_FALSE(ZipUtil::ZipDirectoryContents("a.zip", "dir").has_value());
}

TEST(ReflectionUtilsTest, ModulesInOrder) {
    ReflectionUtils::ClearForTests();
    ReflectionUtils::Register({"First", "Widget", {"Base"}, {}});
    ReflectionUtils::Register({"Second", "Widget", {"Base"}, [] { return std::any(std::string("second")); }});
    ReflectionUtils::Register({"Third", "Widget", {}, [] { return std::any(std::string("third")); }});
    EXPECT_EQ(ReflectionUtils::FindTypes("Widget").size(), 3u);
    // First has no factory, so Create passes over it and uses the next entry registered under that
    // name, even though Third could also build one.
    EXPECT_EQ(std::any_cast<std::string>(ReflectionUtils::Create("Widget")), "second");
    EXPECT_EQ(ReflectionUtils::FindTypes("Widget", "Base").size(), 2u);
    // A type does not count as its own base.
    EXPECT_TRUE(ReflectionUtils::FindTypes("Widget", "Widget").empty());
    EXPECT_FALSE(ReflectionUtils::Create("Nothing").has_value());
    ReflectionUtils::ClearForTests();
}

} // namespace
} // namespace fw
