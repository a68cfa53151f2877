#include "framework/core/collections/Pair.h"
#include "framework/core/collections/Range.h"
#include "framework/core/collections/SimpleColor.h"
#include "framework/core/collections/TranslatedPosition.h"
#include "framework/core/collections/Tuple.h"
#include "framework/core/collections/WeakDelegateEvent.h"
#include "framework/core/collections/WeakReference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

namespace fw {
namespace {

TEST(TupleTest, EqualityHashAndOrder) {
    auto a = Tuple<>::Create(1, std::string("x"));
    auto b = Tuple<>::Create(1, std::string("x"));
    auto c = Tuple<>::Create(1, std::string("y"));
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(c));
    EXPECT_FALSE(a.Equals(Tuple<>::Create(1, std::string("x"), 3)));
    EXPECT_LT(a.CompareTo(c), 0);
    EXPECT_GT(c.CompareTo(a), 0);
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_EQ(a.CompareTo(static_cast<const decltype(a)*>(nullptr)), 1);
    auto three = Tuple<>::Create(1, 2, 3);
    EXPECT_THROW(a.CompareTo(&three), std::invalid_argument);
    std::unordered_set<Tuple<int, std::string>> set{a, b, c};
    EXPECT_EQ(set.size(), 2u);
}

TEST(TupleTest, HashCombinesItemsByFours) {
    auto h = [](int v) { return static_cast<std::int32_t>(std::hash<int>{}(v)); };
    auto comb = [](std::int32_t x, std::int32_t y) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) * 33u) ^ y;
    };
    const std::int32_t h4 = comb(comb(h(1), h(2)), comb(h(3), h(4)));
    EXPECT_EQ(Tuple<>::Create(1, 2, 3).GetHashCode(), comb(comb(h(1), h(2)), h(3)));
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4).GetHashCode(), h4);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4, 5, 6).GetHashCode(), comb(h4, comb(h(5), h(6))));
}

TEST(TupleTest, TextFlattensTheRestOfEightItems) {
    auto eight = Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(eight.ToString(), "(1, 2, 3, 4, 5, 6, 7, 8)");
    EXPECT_EQ(eight.Rest().Item1(), 8);
    EXPECT_EQ(Tuple<>::Create(std::string("a"), 1.5, true).ToString(), "(a, 1.5, True)");
    // A plain value cannot be the rest of an eight-item tuple: the type is refused.
    static_assert(tuple_detail::IsTuple<std::decay_t<decltype(eight.Rest())>>::value);
}

TEST(PairTest, StringPairHashesByTextsButEqualsOnlyItself) {
    StringPair a("one", "two"), b("one", "two"), swapped("two", "one");
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.GetHashCode(), swapped.GetHashCode());
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(a));
    Pair<int, std::string> p(1, "x");
    p.First = 2;
    EXPECT_EQ(p.First, 2);
}

TEST(WeakTest, ReferencesAndWeakEvents) {
    auto target = std::make_shared<int>(3);
    WeakReference<int> ref(target);
    EXPECT_EQ(ref.Target(), target);
    target.reset();
    EXPECT_EQ(ref.Target(), nullptr);

    WeakDelegateEvent<int> event;
    int sum = 0;
    auto kept = std::make_shared<std::function<void(int)>>([&](int v) { sum += v; });
    auto dropped = std::make_shared<std::function<void(int)>>([&](int v) { sum += 100 * v; });
    event.Add(kept);
    event.Add(kept);
    event.Add(dropped);
    dropped.reset();
    event.Invoke(1);
    EXPECT_EQ(sum, 2);
    EXPECT_EQ(event.Count(), 2u);
    event.Remove(kept); // held twice: both entries go
    EXPECT_EQ(event.Count(), 0u);
}

struct RangeCase {
    const char* name;
    Range range;
    float current;
    float min, max;
};

TEST(RangeTest, ConstructionAndClamping) {
    for (const RangeCase& c : {RangeCase{"5 and 2", Range(5, 2), 2, 5, 2},
                               RangeCase{"vector (5, 2)", Range(engine::Vector2(5, 2)), 2, 2, 5},
                               RangeCase{"0 and 10", Range(0, 10), 0, 0, 10},
                               RangeCase{"1, 10, current 4", Range(1, 10, 4), 4, 1, 10},
                               RangeCase{"1, 10, current 20", Range(1, 10, 20), 10, 1, 10}}) {
        EXPECT_EQ(c.range.current(), c.current) << c.name;
        EXPECT_EQ(c.range.min, c.min) << c.name;
        EXPECT_EQ(c.range.max, c.max) << c.name;
    }
    Range r(0, 10);
    r.set_current(15);
    EXPECT_EQ(r.current(), 10);
    r.set_current(-1);
    EXPECT_EQ(r.current(), 0);
    r.set_current(7);
    EXPECT_EQ(r.Clone().current(), 0);
    EXPECT_THROW(r[3], std::out_of_range);
    r.Set(2, 20);
    EXPECT_EQ(r[2], 10);
}

TEST(RangeTest, QueriesAndText) {
    EXPECT_EQ(Range(0, 1.5f).ToString(), "[Min -  , Max - 1.5]");
    EXPECT_EQ(Range(0.25f, 12.34567f).ToString(), "[Min - .25 , Max - 12.346]");
    EXPECT_EQ(Range(0, 10).Percentage(20), 1.0f);
    EXPECT_EQ(Range(0, 10).Percentage(-5), 0.0f);
    EXPECT_EQ(Range(3, 3).Percentage(3), 0.0f);
    Range over(0, 10);
    over.max = 5; // CurrentPercentage is never clamped
    over.set_current(0);
    EXPECT_TRUE(std::isinf(Range(3, 0).MinToMaxRatio()));
    Range n(2, 5);
    n.Negate();
    EXPECT_EQ(n.min, -5);
    EXPECT_EQ(n.max, -2);
    EXPECT_EQ(Range(2, 6).Avarege(), 4);
    for (int i = 0; i < 20; ++i) {
        const float v = Range(1, 2).GetRandom();
        EXPECT_TRUE(v >= 1 && v <= 2);
        EXPECT_EQ(Range(3, 3).IntRandom(), 3);
    }
}

TEST(SimpleColorTest, Defaults) {
    SimpleColor none;
    EXPECT_EQ(none.ToVexaColor().a, 0.0f);
    SimpleColor white(1.0f);
    EXPECT_EQ(white.ToVexaColor().g, 1.0f);
    EXPECT_EQ(white.ToVexaColor().a, 1.0f);
    EXPECT_EQ(SimpleColor::GetSimpleColor(engine::Color(0.5f, 0, 0, 1))->r, 0.5f);
    TranslatedPosition p(engine::Vector3(1, 2, 3), engine::Vector3(1, 1, 1));
    EXPECT_EQ(p.FinalPosition().z, 4.0f);
}

} // namespace
} // namespace fw
