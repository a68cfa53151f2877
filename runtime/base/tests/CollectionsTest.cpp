/*
 * Checks the containers and helpers of the base library by their visible behaviour: key order in
 * the map, which handlers a raise reaches, what a result reports, and how lists are split. Each
 * test builds its own objects. Only the wall clock test touches process-wide state, and its scope
 * object puts the previous clock back.
 */
#include "runtime/base/Event.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/base/Result.h"
#include "runtime/base/SplitList.h"
#include "runtime/base/WallClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using base::OrderedMap;

std::vector<std::string> Keys(const OrderedMap<std::string, int>& m) {
    return m.keys();
}

TEST(OrderedMap, KeepsInsertionOrderAcrossEraseAssignAndReinsert) {
    OrderedMap<std::string, int> m;
    // operator[], insert and insert_or_assign each append a key that is new.
    m["c"] = 1;
    m.insert({"a", 2});
    m.insert_or_assign("b", 3);
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"c", "a", "b"}));

    m.insert_or_assign("c", 10);              // existing key keeps its place
    EXPECT_FALSE(m.insert({"a", 99}).second); // insert never overwrites
    EXPECT_EQ(m.at("a"), 2);
    EXPECT_EQ(m.at("c"), 10);

    EXPECT_EQ(m.erase("a"), 1u);
    EXPECT_EQ(m.erase("a"), 0u);
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"c", "b"}));
    m["a"] = 5; // an erased key comes back last
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"c", "b", "a"}));

    // Erasing by iterator returns the element after the removed one, here b, so a loop can go on
    // from it.
    auto it = m.erase(m.find("c"));
    EXPECT_EQ(it->first, "b");
    EXPECT_FALSE(m.contains("c"));
    EXPECT_THROW(m.at("c"), std::out_of_range);
    EXPECT_EQ(m.get("zz"), nullptr);
}

TEST(OrderedMap, CopyIsIndependentAndKeepsOrder) {
    OrderedMap<int, std::string> a{{3, "x"}, {1, "y"}, {2, "z"}};
    OrderedMap<int, std::string> b = a;
    // Erasing 1 and adding it again moves it to the end of the copy, giving 3, 2, 1, while the
    // source stays 3, 1, 2.
    b.erase(1);
    b[1] = "w";
    EXPECT_EQ(a.keys(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(b.keys(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(a.at(1), "y");
    b = a;
    EXPECT_TRUE(b == a);
    EXPECT_EQ(b.find(2)->second, "z");
}

TEST(Event, RaiseRunsASnapshotInSubscriptionOrder) {
    base::Event<int> ev;
    ev.Invoke(1); // no handler is fine
    EXPECT_FALSE(ev.HasListeners());

    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference and reads it only during
    // a raise, after the real token has been stored.
    base::EventToken second = 0;
    base::EventToken first = ev.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        ev.Unsubscribe(second); // removal during a raise affects only the next raise
        ev.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = ev.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
    EXPECT_TRUE(ev.HasListeners());

    // The raise covers the two handlers present at its start: second still runs although first has
    // just removed it, and the late one has to wait.
    ev(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1"}));
    calls.clear();
    EXPECT_TRUE(ev.Unsubscribe(first));
    EXPECT_FALSE(ev.Unsubscribe(first));
    // With first and second both gone, the handler added during the first raise is the only one
    // left.
    ev(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late2"}));
}

TEST(Event, HandlerRemovingItselfStillFinishesAndScopedSubscriptionsEnd) {
    base::Event<> ev;
    int runs = 0;
    base::EventToken self = 0;
    self = ev.Subscribe([&] {
        ev.Unsubscribe(self); // destroys the list entry while the handler runs
        ++runs;
    });
    ev();
    ev();
    EXPECT_EQ(runs, 1);

    int scopedRuns = 0;
    {
        base::Subscription sub = ev.SubscribeScoped([&] { ++scopedRuns; });
        ev();
    }
    ev();
    EXPECT_EQ(scopedRuns, 1);
    EXPECT_FALSE(ev.HasListeners());

    base::Subscription outlives;
    {
        base::Event<> shortLived;
        outlives = shortLived.SubscribeScoped([] {});
    }
    outlives.Reset(); // the event is gone: nothing to do, no crash
}

TEST(Result, CarriesValueOrError) {
    base::Result<int> good = 5;
    base::Result<int> bad = base::Fail("no number");
    base::Result<void> done;
    // An empty error text must still count as a failure, and the stored text is then not empty.
    base::Result<void> failed = base::Fail("");
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.value(), 5);
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "no number");
    EXPECT_EQ(bad.value_or(7), 7);
    EXPECT_THROW(bad.value(), std::logic_error);
    EXPECT_TRUE(done.ok());
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.error().empty());
    // Value and error are both strings here, so the named factory tells which one is meant.
    base::Result<std::string> text = base::Result<std::string>::Error("x");
    EXPECT_EQ(text.error(), "x");
}

TEST(WallClock, ManualClockIsInstalledForAScope) {
    auto manual = std::make_shared<base::ManualWallClock>(1000);
    {
        base::ScopedWallClock scope(manual);
        EXPECT_EQ(base::WallClock::UtcNowTicks(), 1000);
        manual->AdvanceTicks(5);
        EXPECT_EQ(base::WallClock::UtcNowTicks(), 1005);
    }
    // A reading past 2020 can't come from the manual clock, which stood at 1005 ticks.
    EXPECT_GT(base::WallClock::UtcNowTicks(), base::ManualWallClock::kDefaultStartTicks);
}

} // namespace

TEST(SplitList, WholeNonEmptyEntriesInOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"", {}},
        {"noads", {"noads"}},
        {"gems1;gems10;", {"gems1", "gems10"}},
        {";;a;;b", {"a", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base::SplitList(c.text), c.entries) << c.text;
    }
    EXPECT_TRUE(base::ListHolds("gems10;gems1", "gems1"));
    // The text gems1 occurs inside both entries, so a plain substring search would wrongly
    // succeed.
    EXPECT_FALSE(base::ListHolds("gems10;xgems1", "gems1")) << "whole entries only";
    EXPECT_FALSE(base::ListHolds("a;;b", "")) << "an empty id is in no list";
}
