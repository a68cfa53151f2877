/*
 * Checks how a Signal calls its listeners: in subscription order, with the dispatched arguments,
 * and predictably when the list changes while a dispatch is running. Listeners append to a vector
 * or raise a counter, and the tests compare that record with the expected calls. A parameterized
 * test covers changes made from inside a listener, using two dispatches so that the immediate and
 * the later effect both show. The remaining tests cover once-listeners, member functions as
 * listeners, and exceptions.
 */
#include "runtime/inject/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace inject {
namespace {

class SceneSignal : public Signal<std::string> {};
class ScoreSignal : public Signal<int, float, std::string> {};

struct Recorder {
    std::vector<std::string> calls;
    void OnScene(const std::string& s) { calls.push_back("member:" + s); }
    // Takes its argument by value where OnScene takes a reference; the signal has to accept both
    // forms for one signature.
    void OnSceneByValue(std::string s) { calls.push_back("value:" + s); }
};

TEST(Signal, CallsListenersInSubscriptionOrderWithTheArguments) {
    ScoreSignal signal;
    std::vector<std::string> calls;
    signal.AddListener([&](int a, float b, const std::string& c) {
        // Doubling makes the floats whole before the cast, so the text is exact: 1.5 gives 3 and
        // 0.5 gives 1.
        calls.push_back("1:" + std::to_string(a) + "," + std::to_string(static_cast<int>(b * 2)) + "," + c);
    });
    // Sits between two lasting listeners, so its removal after the first dispatch must not disturb
    // the one behind it: the second dispatch still gives "3:y".
    signal.AddOnce([&](int, float, const std::string& c) { calls.push_back("once:" + c); });
    signal.AddListener([&](int, float, const std::string& c) { calls.push_back("3:" + c); });

    signal.Dispatch(7, 1.5f, "x");
    signal.Dispatch(8, 0.5f, "y");
    EXPECT_EQ(calls, (std::vector<std::string>{"1:7,3,x", "once:x", "3:x", "1:8,1,y", "3:y"}));
    EXPECT_EQ(signal.listenerCount(), 2u);
}

// What a listener does to the list while a dispatch runs, and what each of two dispatches calls.
struct ReentryCase {
    const char* name;
    // The listener at position 1 (of 0..2) does this during its call, with the ids of 0 and 2.
    std::function<void(SceneSignal&, ListenerId first, ListenerId last, std::vector<std::string>&)> action;
    std::vector<std::string> firstDispatch;
    std::vector<std::string> secondDispatch;
};

class SignalReentry : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(SignalReentry, ListChangesDuringADispatchApplyAsDescribed) {
    const ReentryCase& c = GetParam();
    SceneSignal signal;
    std::vector<std::string> calls;
    ListenerId first = signal.AddListener([&](const std::string&) { calls.push_back("a"); });
    // Declared before the listener that uses it and captured by reference, because the real id
    // exists only once the third listener is added. It is read during a dispatch, when it has been
    // set.
    ListenerId last = 0;
    bool acted = false;
    signal.AddListener([&](const std::string&) {
        calls.push_back("b");
        if (!acted) {
            // Set before the action runs. In the nested case the action dispatches again and
            // reenters this listener; with the flag still false it would recurse without end.
            acted = true;
            c.action(signal, first, last, calls);
        }
    });
    last = signal.AddListener([&](const std::string&) { calls.push_back("c"); });

    signal.Dispatch("1");
    EXPECT_EQ(calls, c.firstDispatch);
    calls.clear();
    signal.Dispatch("2");
    EXPECT_EQ(calls, c.secondDispatch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalReentry,
    ::testing::Values(
        ReentryCase{"AddedListenerWaitsForTheNextDispatch",
                    [](SceneSignal& s, ListenerId, ListenerId, std::vector<std::string>& calls) {
                        // The new listener outlives this action, so it captures the test's own
                        // vector, passed in by reference, and not a local.
                        s.AddListener([&calls](const std::string&) { calls.push_back("d"); });
                    },
                    {"a", "b", "c"},
                    {"a", "b", "c", "d"}},
        ReentryCase{"RemovedListenerNotYetCalledIsSkipped",
                    [](SceneSignal& s, ListenerId, ListenerId last, std::vector<std::string>&) {
                        EXPECT_TRUE(s.RemoveListener(last));
                    },
                    {"a", "b"},
                    {"a", "b"}},
        ReentryCase{"RemovingAnAlreadyCalledListenerLeavesTheRest",
                    [](SceneSignal& s, ListenerId first, ListenerId, std::vector<std::string>&) {
                        // Position 0 goes away while position 1 is running. If the remaining
                        // listeners moved up under a plain index, "c" would be skipped.
                        EXPECT_TRUE(s.RemoveListener(first));
                    },
                    {"a", "b", "c"},
                    {"b", "c"}},
        ReentryCase{
            "RemoveAllStopsTheDispatch",
            [](SceneSignal& s, ListenerId, ListenerId, std::vector<std::string>&) { s.RemoveAllListeners(); },
            {"a", "b"},
            {}},
        ReentryCase{"OnceAddedDuringDispatchRunsOnlyOnTheNext",
                    [](SceneSignal& s, ListenerId, ListenerId, std::vector<std::string>& calls) {
                        // The text passed in is appended, so "once2" shows that the second
                        // dispatch made the call.
                        s.AddOnce([&calls](const std::string& v) { calls.push_back("once" + v); });
                    },
                    {"a", "b", "c"},
                    {"a", "b", "c", "once2"}},
        ReentryCase{"NestedDispatchSeesTheListAsItIsThen",
                    [](SceneSignal& s, ListenerId, ListenerId last, std::vector<std::string>&) {
                        s.RemoveListener(last);
                        // The outer dispatch has recorded a and b; the nested one adds a and b
                        // without the removed c, and the outer one then skips c too, giving a, b,
                        // a, b.
                        s.Dispatch("nested");
                    },
                    {"a", "b", "a", "b"},
                    {"a", "b"}}),
    [](const ::testing::TestParamInfo<ReentryCase>& info) { return std::string(info.param.name); });

TEST(Signal, OnceListenerIsNotCalledAgainByADispatchFromInsideItself) {
    SceneSignal signal;
    int calls = 0;
    signal.AddOnce([&](const std::string& s) {
        ++calls;
        if (s == "outer") {
            // The inner dispatch runs while the once-listener is still executing, so it must be
            // used up before it is called, not after; otherwise calls would reach 2.
            signal.Dispatch("inner");
        }
    });
    signal.Dispatch("outer");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.listenerCount(), 0u);
}

TEST(Signal, MemberListenersAreUniqueAndRemovableByObjectAndMethod) {
    SceneSignal signal;
    Recorder r1, r2;
    const ListenerId id = signal.AddListener(&r1, &Recorder::OnScene);
    // The same object and method are already subscribed, so the existing id comes back and no
    // second entry is made.
    EXPECT_EQ(signal.AddListener(&r1, &Recorder::OnScene), id);
    signal.AddListener(&r1, &Recorder::OnSceneByValue);
    signal.AddListener(&r2, &Recorder::OnScene);
    // The pairs are r1 with OnScene, r1 with OnSceneByValue, and r2 with OnScene; a different
    // object or a different method makes a separate listener.
    EXPECT_EQ(signal.listenerCount(), 3u);

    signal.Dispatch("s");
    EXPECT_EQ(r1.calls, (std::vector<std::string>{"member:s", "value:s"}));

    EXPECT_TRUE(signal.RemoveListener(&r1, &Recorder::OnScene));
    EXPECT_FALSE(signal.RemoveListener(&r1, &Recorder::OnScene));
    signal.Dispatch("t");
    EXPECT_EQ(r1.calls, (std::vector<std::string>{"member:s", "value:s", "value:t"}));
    EXPECT_EQ(r2.calls, (std::vector<std::string>{"member:s", "member:t"}));
}

TEST(Signal, ListenerThatThrowsLeavesTheListIntact) {
    SceneSignal signal;
    int after = 0;
    signal.AddListener([](const std::string&) { throw std::runtime_error("boom"); });
    signal.AddListener([&](const std::string&) { ++after; });
    EXPECT_THROW(signal.Dispatch("x"), std::runtime_error);
    EXPECT_EQ(after, 0);
    // The exception leaves Dispatch at the first listener and skips the second, but both stay
    // subscribed, the one that threw included.
    EXPECT_EQ(signal.listenerCount(), 2u);
}

} // namespace
} // namespace inject
