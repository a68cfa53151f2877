/*
 * Drives promises by hand and checks what their handlers saw. The handlers write into locals
 * captured by reference, and the expectations follow straight after the Resolve or Reject call,
 * because handlers run inside that call with no queue to drain. The later tests build on this:
 * chains, Done, and the joining calls All, Race and Sequence are settled one promise at a time, so
 * that the state between two settlements can be checked as well as the end.
 */
#include "runtime/async/Promise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace async {
namespace {

// An exception_ptr can only be read by throwing it again. The pointer must not be null, and an
// exception that does not derive from std::exception passes through to the caller.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(Promise, SettlesOnceWhicheverWayComesFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> steps; // "resolve:N" or "reject:msg", in order
        PromiseState state;
        int value;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"resolve then resolve", {"resolve:1", "resolve:2"}, PromiseState::Resolved, 1, ""},
        {"resolve then reject", {"resolve:3", "reject:late"}, PromiseState::Resolved, 3, ""},
        {"reject then resolve", {"reject:first", "resolve:4"}, PromiseState::Rejected, 0, "first"},
        {"reject then reject", {"reject:a", "reject:b"}, PromiseState::Rejected, 0, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Promise<int> p;
        std::vector<int> values;
        std::vector<std::string> errors;
        // Both handlers are attached before the first step and append instead of assigning, so a
        // second settlement that reached them would show as an extra entry.
        p.Then([&](int v) { values.push_back(v); }).Catch([&](const std::exception& e) {
            errors.push_back(e.what());
        });
        std::vector<bool> settled;
        for (const auto& step : c.steps) {
            auto colon = step.find(':');
            auto arg = step.substr(colon + 1);
            // The prefix picks the call: "resolve:3" splits at index 7 and becomes Resolve(3),
            // "reject:late" becomes Reject("late"). A resolve step needs a number after the colon,
            // or std::stoi throws.
            settled.push_back(step.rfind("resolve", 0) == 0 ? p.Resolve(std::stoi(arg)) : p.Reject(arg));
        }
        // The return value tells whether this very call settled the promise, so of two steps the
        // first answers true and the second false, whatever their kinds.
        EXPECT_EQ(settled, (std::vector<bool>{true, false}));
        EXPECT_EQ(p.CurState(), c.state);
        if (c.state == PromiseState::Resolved) {
            EXPECT_EQ(values, std::vector<int>{c.value});
            EXPECT_TRUE(errors.empty());
        } else {
            EXPECT_TRUE(values.empty());
            EXPECT_EQ(errors, std::vector<std::string>{c.error});
        }
    }
}

TEST(Promise, ThenOnSettledPromiseRunsAtOnceAndPendingOneWaits) {
    int ran = 0;
    Promise<void>::Resolved().Then([&] { ++ran; });
    EXPECT_EQ(ran, 1);

    Promise<void> pending;
    pending.Then([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    pending.Resolve();
    EXPECT_EQ(ran, 2);
    // Resolving again is harmless: it does not run the handler a second time, so the count stays
    // at 2.
    pending.Resolve();
    EXPECT_EQ(ran, 2);

    std::string seen;
    Promise<std::string>::Resolved("x").Then([&](const std::string& s) { seen = s; });
    EXPECT_EQ(seen, "x");
}

TEST(Promise, ChainsValuesFlattensReturnedPromisesAndSkipsHandlersAfterRejection) {
    Promise<int> source;
    Promise<std::string> inner;
    std::vector<std::string> log;
    // Resolving with 5 logs "a5" and passes on 10, which logs "b10". That handler returns a
    // promise, so the next one waits for the inner value and gets the string itself, not a
    // promise.
    auto end = source
                   .Then([&](int v) {
                       log.push_back("a" + std::to_string(v));
                       return v * 2;
                   })
                   .Then([&](int v) {
                       log.push_back("b" + std::to_string(v));
                       return inner;
                   })
                   .Then([&](const std::string& s) { log.push_back("c" + s); });
    source.Resolve(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a5", "b10"}));
    // The source has settled, yet the end of the chain stays pending until the inner promise
    // settles.
    EXPECT_EQ(end.CurState(), PromiseState::Pending);
    inner.Resolve("!");
    EXPECT_EQ(log, (std::vector<std::string>{"a5", "b10", "c!"}));
    EXPECT_EQ(end.CurState(), PromiseState::Resolved);

    Promise<void> failing;
    std::vector<std::string> steps;
    // The rejection skips the first Then, runs Finally and passes through it to Catch. Catch
    // handles it, which leaves the chain resolved, so the last Then runs.
    failing.Then([&] { steps.push_back("then"); })
        .Finally([&] { steps.push_back("finally"); })
        .Catch([&](const std::exception_ptr& e) { steps.push_back("catch:" + MessageOf(e)); })
        .Then([&] { steps.push_back("after catch"); });
    failing.Reject("broken");
    EXPECT_EQ(steps, (std::vector<std::string>{"finally", "catch:broken", "after catch"}));
}

TEST(Promise, ThrowingHandlersRejectTheirChainNeverTheProvider) {
    struct Case {
        const char* name;
        std::function<Promise<void>(Promise<int>&)> chain;
    };
    const std::vector<Case> cases = {
        {"then throws",
         [](Promise<int>& p) { return p.Then([](int) { throw std::runtime_error("boom"); }); }},
        {"then throws for a value",
         [](Promise<int>& p) {
             // The explicit int return type is needed: a lambda that only throws would be deduced
             // as void and would not test the value form. The trailing Then turns the chain into
             // the Promise<void> that the table's signature asks for, and shows the rejection
             // passing a handler it skips.
             return p.Then([](int) -> int { throw std::runtime_error("boom"); }).Then([](int) {});
         }},
        {"finally throws",
         [](Promise<int>& p) {
             return p.Finally([] { throw std::runtime_error("boom"); }).Then([](int) {});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Promise<int> p;
        std::string caught;
        c.chain(p).Catch([&](const std::exception& e) { caught = e.what(); });
        // The handler's exception must end up in the promise returned by Then or Finally; the code
        // that resolves the source must not see it.
        EXPECT_NO_THROW(p.Resolve(1));
        EXPECT_EQ(caught, "boom");
    }

    Promise<void> p;
    std::string caught;
    // An exception thrown inside Catch replaces the one being handled, so the next Catch sees "in
    // catch" and not "first".
    p.Catch([](const std::exception&) {
         throw std::runtime_error("in catch");
     }).Catch([&](const std::exception& e) { caught = e.what(); });
    EXPECT_NO_THROW(p.Reject("first"));
    EXPECT_EQ(caught, "in catch");
}

TEST(Promise, FinallyPassesTheOutcomeThrough) {
    int finallyRuns = 0;
    int value = 0;
    Promise<int>::Resolved(7).Finally([&] { ++finallyRuns; }).Then([&](int v) { value = v; });
    std::string error;
    Promise<int>::Rejected("no").Finally([&] { ++finallyRuns; }).Catch([&](const std::exception& e) {
        error = e.what();
    });
    EXPECT_EQ(finallyRuns, 2);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(error, "no");
}

TEST(Promise, DoneRunsHandlersAndTakesRejections) {
    int resolved = 0;
    std::string rejected;
    Promise<int> p;
    p.Done([&](int v) { resolved = v; }, [&](const std::exception& e) { rejected = e.what(); });
    p.Resolve(3);
    EXPECT_EQ(resolved, 3);

    Promise<int> q;
    q.Done([&](int v) { resolved = v; }, [&](const std::exception& e) { rejected = e.what(); });
    q.Reject("nope");
    EXPECT_EQ(rejected, "nope");
}

TEST(Promise, AllResolvesInOrderAndRejectsOnFirstRejection) {
    std::vector<Promise<int>> ps(3);
    std::vector<int> values;
    auto all = Promise<int>::All(ps);
    all.Then([&](const std::vector<int>& v) { values = v; });
    // Settled out of order on purpose: 30 arrives first and 20 last, yet the values come out as
    // {10, 20, 30}, by position in the list.
    ps[2].Resolve(30);
    ps[0].Resolve(10);
    EXPECT_EQ(all.CurState(), PromiseState::Pending);
    ps[1].Resolve(20);
    EXPECT_EQ(values, (std::vector<int>{10, 20, 30}));

    std::vector<Promise<void>> vs(2);
    auto allVoid = Promise<void>::All(vs);
    std::string error;
    allVoid.Catch([&](const std::exception& e) { error = e.what(); });
    // One rejection is enough to reject the joined promise while the other input is still pending;
    // resolving that one afterwards changes nothing.
    vs[1].Reject("second failed");
    EXPECT_EQ(allVoid.CurState(), PromiseState::Rejected);
    EXPECT_EQ(error, "second failed");
    vs[0].Resolve();
    EXPECT_EQ(allVoid.CurState(), PromiseState::Rejected);

    EXPECT_EQ(Promise<void>::All({}).CurState(), PromiseState::Resolved);
}

TEST(Promise, RaceSettlesWithTheFirstToSettle) {
    std::vector<Promise<int>> ps(3);
    auto race = Promise<int>::Race(ps);
    int value = 0;
    race.Then([&](int v) { value = v; });
    ps[1].Resolve(2);
    // The race is already decided by the 2, so this rejection has no effect on it.
    ps[0].Reject("late");
    EXPECT_EQ(value, 2);
    EXPECT_EQ(race.CurState(), PromiseState::Resolved);
    EXPECT_THROW(Promise<int>::Race({}), std::invalid_argument);
}

TEST(Promise, SequenceStartsEachStepAfterThePreviousAndStopsAtARejection) {
    std::vector<Promise<void>> steps(3);
    std::vector<int> started;
    std::vector<std::function<Promise<void>()>> factories;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value because the loop variable is gone by the time Sequence
        // calls the later factories. The returned promise shares its state with the one in the
        // vector, which lets the test settle it from outside.
        factories.push_back([&, i] {
            started.push_back(i);
            return steps[i];
        });
    }
    auto all = Promise<void>::Sequence(factories);
    // The first factory runs inside Sequence itself. Each later one waits for the step before it,
    // so after the rejection of step 1 the factory for step 2 is not called.
    EXPECT_EQ(started, std::vector<int>{0});
    steps[0].Resolve();
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    steps[1].Reject("stop");
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    EXPECT_EQ(all.CurState(), PromiseState::Rejected);
    all.Done([] {}, [](const std::exception&) {});
}

TEST(Promise, NeverSettledPromiseWithHandlersIsFreed) {
    // Run under the leak checker: a pending promise with a chain must not keep itself alive.
    std::weak_ptr<int> probe;
    {
        // Both handlers hold a copy of the token, so the probe expires only when the whole chain
        // has been destroyed along with the promise.
        auto token = std::make_shared<int>(1);
        probe = token;
        Promise<int> p;
        p.Then([token](int) {}).Then([token] {});
    }
    EXPECT_TRUE(probe.expired());
}

} // namespace
} // namespace async
