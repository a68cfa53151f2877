/*
 * Exercises tasks together with what completes, joins, delays and cancels them. A task's state
 * changes at once when its source ends it, but a coroutine waiting on it, or a ContinueWith
 * callback, is only posted to the main-thread queue and runs when the test drains that queue. Most
 * tests therefore check twice, before and after Drain. The fixture puts a queue in force and
 * records errors, since a failure nobody looked at shows up in the log; the last two tests handle
 * the context themselves.
 */
#include "runtime/async/Task.h"
#include "runtime/async/Delay.h"
#include "runtime/async/Promise.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/async/TaskBridges.h"
#include "runtime/async/TaskCombinators.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/engine/core/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace async {
namespace {

// Collects error lines so tests can check what was logged.
class RecordingLogHandler : public engine::ILogHandler {
public:
    void LogFormat(engine::LogType type, const engine::Object*, const std::string& message) override {
        // Other log types are dropped, so a warning cannot upset the tests that expect an empty
        // list.
        if (type == engine::LogType::Error || type == engine::LogType::Exception) {
            errors.push_back(message);
        }
    }
    void LogException(const std::exception& e, const engine::Object*) override { errors.push_back(e.what()); }
    std::vector<std::string> errors;
};

// Every test owns a main-thread queue and drains it where the engine would run a frame.
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::set_logHandler(log); }
    void TearDown() override { engine::Debug::set_logHandler(nullptr); }

    std::shared_ptr<engine::MainThreadQueue> queue = std::make_shared<engine::MainThreadQueue>();
    // Must stay below the queue: members are built in order, so the queue exists when the scope
    // takes it, and are destroyed in reverse, so the scope leaves the context before the fixture
    // lets go of the queue.
    MainThreadContext::Scope scope{queue};
    std::shared_ptr<RecordingLogHandler> log = std::make_shared<RecordingLogHandler>();
};

// Runs up to the co_await inside the call itself, which is why "before" is recorded before the
// caller gets the task. The vector must outlive the coroutine.
Task<int> AddOne(Task<int> source, std::vector<std::string>* steps) {
    steps->push_back("before");
    int v = co_await source;
    steps->push_back("after " + std::to_string(v));
    co_return v + 1;
}

TEST_F(TaskTest, AwaitingCoroutineContinuesOnlyWhenTheQueueIsDrained) {
    TaskCompletionSource<int> tcs;
    std::vector<std::string> steps;
    auto task = AddOne(tcs.Task(), &steps);
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
    // Ends the source but only posts the waiting coroutine. Drain then runs that one continuation,
    // hence its answer of 1, and the coroutine returns 41 + 1 = 42.
    tcs.SetResult(41);
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(queue->Drain(), 1u);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after 41"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, AlreadyCompletedTaskIsAwaitedWithoutSuspending) {
    std::vector<std::string> steps;
    auto task = AddOne(Task<int>::FromResult(1), &steps);
    EXPECT_EQ(task.Result(), 2);
    // Nothing was posted at all: with a finished source the coroutine goes straight through its
    // co_await.
    EXPECT_EQ(queue->PendingCount(), 0u);
}

Task<std::thread::id> ThreadAfterAwait(Task<void> source) {
    co_await source;
    co_return std::this_thread::get_id();
}

TEST_F(TaskTest, CompletionOnAWorkerThreadResumesOnTheMainThread) {
    TaskCompletionSource<void> tcs;
    auto task = ThreadAfterAwait(tcs.Task());
    // The lambda owns a copy of the source, and is mutable because SetResult is not const. Joining
    // before the checks makes sure that the completion has happened, so a task still unfinished
    // proves that the worker did not run the coroutine.
    std::thread worker([tcs]() mutable { tcs.SetResult(); });
    worker.join();
    EXPECT_FALSE(task.IsCompleted());
    queue->Drain();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

// Turns whichever way the inner task ends into text, so that this coroutine itself runs to
// completion even when the inner task failed.
Task<std::string> Catching(Task<int> inner) {
    try {
        co_await inner;
        co_return "no failure";
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    } catch (const std::exception& e) {
        co_return std::string("caught ") + e.what();
    }
}

// Catches nothing, so the inner failure leaves the coroutine and decides how its own task ends:
// Canceled for a cancellation, Faulted for another exception.
Task<int> Rethrowing(Task<int> inner) {
    co_return co_await inner;
}

TEST_F(TaskTest, FailuresAndCancellationsReachTheAwaiter) {
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> end;
        std::string caught;
        TaskStatus outer;
    };
    const std::vector<Case> cases = {
        {"fault", [](auto& t) { t.SetException(std::make_exception_ptr(std::runtime_error("io"))); },
         "caught io", TaskStatus::Faulted},
        {"cancel", [](auto& t) { t.SetCanceled(); }, "canceled", TaskStatus::Canceled},
        {"value", [](auto& t) { t.SetResult(1); }, "no failure", TaskStatus::RanToCompletion},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> tcs;
        // Two coroutines wait on the same task, and each must get the outcome.
        auto catching = Catching(tcs.Task());
        auto rethrowing = Rethrowing(tcs.Task());
        c.end(tcs);
        queue->Drain();
        EXPECT_EQ(catching.Result(), c.caught);
        EXPECT_EQ(rethrowing.Status(), c.outer);
        if (c.outer != TaskStatus::RanToCompletion) {
            EXPECT_ANY_THROW(rethrowing.Result());
            // A cancelled task has an exception to show as well, not just a faulted one.
            EXPECT_TRUE(rethrowing.Exception() != nullptr);
        }
    }
    // Awaiting a failed task, or reading its Result or Exception, counts as observing it, so none
    // of these faults may be logged.
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(TaskTest, ResultOfARunningTaskIsAProgrammingError) {
    TaskCompletionSource<int> tcs;
    // Result does not block until a value arrives; asking too early throws.
    EXPECT_THROW(tcs.Task().Result(), std::logic_error);
    // A default-constructed task has no operation behind it, so even asking for its state throws.
    EXPECT_THROW(Task<int>().IsCompleted(), std::logic_error);
    tcs.SetResult(1);
    EXPECT_THROW(tcs.SetResult(2), std::logic_error);
    // The Try form reports a late completion with false where SetResult throws. Neither touches
    // the value 1 that came first.
    EXPECT_FALSE(tcs.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(tcs.Task().Result(), 1);
}

TEST_F(TaskTest, ContinueWithCallsBackExactlyOnceHoweverTheTaskEnds) {
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> end;
        TaskStatus status;
    };
    const std::vector<Case> cases = {
        {"value", [](auto& t) { t.SetResult(3); }, TaskStatus::RanToCompletion},
        {"fault", [](auto& t) { t.SetException(std::make_exception_ptr(std::runtime_error("x"))); },
         TaskStatus::Faulted},
        {"cancel", [](auto& t) { t.SetCanceled(); }, TaskStatus::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> tcs;
        std::vector<TaskStatus> calls;
        tcs.Task().ContinueWith([&](const Task<int>& t) {
            calls.push_back(t.Status());
            if (t.IsFaulted()) {
                EXPECT_TRUE(t.Exception() != nullptr);
            }
        });
        c.end(tcs);
        // The task has already ended, so this changes nothing and must not cause a second call.
        // The second Drain below would reveal one.
        tcs.TrySetResult(4);
        EXPECT_TRUE(calls.empty()) << "the callback waits for the main thread";
        queue->Drain();
        queue->Drain();
        EXPECT_EQ(calls, std::vector<TaskStatus>{c.status});
    }
}

TEST_F(TaskTest, OnTaskEndedRunsExactlyOneOfItsCallbacks) {
    TaskCompletionSource<int> ok;
    TaskCompletionSource<int> bad;
    std::vector<std::string> calls;
    auto onResult = [&](const int& v) { calls.push_back("result " + std::to_string(v)); };
    auto onFailure = [&](std::exception_ptr) { calls.push_back("failure"); };
    OnTaskEnded<int>(ok.Task(), onResult, onFailure);
    OnTaskEnded<int>(bad.Task(), onResult, onFailure);
    // A cancellation goes to the failure callback. This task ends first although it was registered
    // second, and the callbacks run in the order in which the tasks ended: "failure", then "result
    // 5".
    bad.SetCanceled();
    ok.SetResult(5);
    queue->Drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"failure", "result 5"}));
}

TEST_F(TaskTest, TaskFromCallbackTakesTheFirstCompletion) {
    std::function<void(int)> done;
    // The start function runs during this call, so the completion callback is already stored when
    // the next line is reached.
    auto task = TaskFromCallback<int>([&](std::function<void(int)> d) { done = std::move(d); });
    EXPECT_FALSE(task.IsCompleted());
    done(1);
    done(2);
    // No Drain is needed to read the result; just awaiters and continuations wait for the queue.
    // The value is 1 because the second completion is ignored.
    EXPECT_EQ(task.Result(), 1);

    auto immediate = TaskFromCallback<void>([](std::function<void()> d) { d(); });
    EXPECT_TRUE(immediate.IsCompletedSuccessfully());

    // An exception from the start function does not leave TaskFromCallback; it comes out later
    // through Result.
    auto throwing =
        TaskFromCallback<int>([](std::function<void(int)>) { throw std::runtime_error("start"); });
    EXPECT_TRUE(throwing.IsFaulted());
    EXPECT_THROW(throwing.Result(), std::runtime_error);
}

Task<std::string> AwaitPromise(Promise<int> promise) {
    try {
        int v = co_await PromiseToTask(promise);
        co_return std::to_string(v);
    } catch (const std::exception& e) {
        co_return e.what();
    }
}

TEST_F(TaskTest, PromiseAwaitedAsATaskContinuesOnTheMainThread) {
    Promise<int> resolved;
    Promise<int> rejected;
    auto a = AwaitPromise(resolved);
    auto b = AwaitPromise(rejected);
    resolved.Resolve(8);
    rejected.Reject("refused");
    // The promise has already ended the bridging task, but the coroutine awaiting it stays put
    // until the drain.
    EXPECT_FALSE(a.IsCompleted());
    queue->Drain();
    EXPECT_EQ(a.Result(), "8");
    EXPECT_EQ(b.Result(), "refused");
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(TaskTest, WhenAllEndsAfterTheLastTaskWithTheFirstFailureInArgumentOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> outcomes; // applied to tasks 0..n-1 in reverse order
        TaskStatus status;
        std::string error;
    };
    // In "two faults" the tasks end in the order c, cancel, a. The joined task still reports "a",
    // because the order of the arguments counts and not the order in time; the cancellation gives
    // way to the faults.
    const std::vector<Case> cases = {
        {"all values", {"1", "2", "3"}, TaskStatus::RanToCompletion, ""},
        {"one fault", {"1", "fault:b", "3"}, TaskStatus::Faulted, "b"},
        {"two faults", {"fault:a", "cancel", "fault:c"}, TaskStatus::Faulted, "a"},
        {"cancel only", {"1", "cancel", "3"}, TaskStatus::Canceled, ""},
        {"empty", {}, TaskStatus::RanToCompletion, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TaskCompletionSource<int>> sources(c.outcomes.size());
        std::vector<Task<int>> tasks;
        for (auto& s : sources) {
            tasks.push_back(s.Task());
        }
        auto all = WhenAll(tasks);
        // Tests the unsigned index before lowering it, so it runs from n-1 down to 0 and not at
        // all for the empty case, where WhenAll must have ended by itself.
        for (std::size_t i = c.outcomes.size(); i-- > 0;) {
            EXPECT_FALSE(all.IsCompleted());
            const auto& o = c.outcomes[i];
            if (o == "cancel") {
                sources[i].SetCanceled();
            } else if (o.rfind("fault:", 0) == 0) {
                // Drops the six characters of "fault:", so "fault:b" becomes an exception with the
                // text "b".
                sources[i].SetException(std::make_exception_ptr(std::runtime_error(o.substr(6))));
            } else {
                sources[i].SetResult(std::stoi(o));
            }
        }
        // Checked without a drain: the join finishes inside the call that ends the last task.
        // ASSERT stops here on a wrong status, since the branches below read the result that fits
        // the expected one.
        ASSERT_EQ(all.Status(), c.status);
        if (c.status == TaskStatus::RanToCompletion) {
            std::vector<int> expected;
            for (const auto& o : c.outcomes) {
                expected.push_back(std::stoi(o));
            }
            EXPECT_EQ(all.Result(), expected);
        } else if (c.status == TaskStatus::Faulted) {
            try {
                all.Result();
                ADD_FAILURE() << "no failure";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), c.error);
            }
        }
    }
    // The fault "c" never reaches the caller, yet it must not be logged, because the join marks
    // its inputs as observed. The message after the check is evaluated only when the check fails,
    // so front is not called on an empty list.
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();
}

TEST_F(TaskTest, WhenAnyEndsWithTheFirstTaskToEnd) {
    std::vector<TaskCompletionSource<int>> sources(3);
    // The element type is spelled out because it cannot be deduced from a braced list.
    auto any = WhenAny<int>({sources[0].Task(), sources[1].Task(), sources[2].Task()});
    EXPECT_FALSE(any.IsCompleted());
    sources[2].SetException(std::make_exception_ptr(std::runtime_error("first")));
    sources[0].SetResult(1);
    // The joined task succeeds even though the first task to end was faulted: its value is that
    // task, and the failure appears only when the inner Result is read.
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    EXPECT_TRUE(any.Result().IsFaulted());
    EXPECT_THROW(any.Result().Result(), std::runtime_error);
    EXPECT_THROW(WhenAny<int>({}), std::invalid_argument);

    auto voids = WhenAll(std::vector<Task<void>>{Task<void>::CompletedTask(), Task<void>::CompletedTask()});
    EXPECT_TRUE(voids.IsCompletedSuccessfully());
}

// The clock is held by reference across both waits and must outlive the coroutine.
Task<int> WaitTwice(IDelayClock& clock, std::vector<double>* marks) {
    co_await Delay(1.0, clock);
    marks->push_back(clock.Now());
    co_await Delay(0.5, clock);
    marks->push_back(clock.Now());
    co_return 7;
}

TEST_F(TaskTest, DelayEndsWhenItsClockIsSteppedPastTheDueTime) {
    SteppedDelayClock clock;
    std::vector<double> marks;
    auto task = WaitTwice(clock, &marks);
    // (step, expected marks after the step and a drain)
    const std::vector<std::pair<double, std::size_t>> steps = {
        {0.5, 0}, {0.49, 0}, {0.01, 1}, {0.4, 1}, {0.2, 2}};
    for (const auto& [dt, expected] : steps) {
        clock.Advance(dt);
        queue->Drain();
        EXPECT_EQ(marks.size(), expected) << "after stepping to " << clock.Now();
    }
    EXPECT_EQ(task.Result(), 7);
    EXPECT_DOUBLE_EQ(marks[0], 1.0);
    // A delay of zero is over at once, without a step of the clock.
    EXPECT_TRUE(Delay(0, clock).IsCompletedSuccessfully());
}

Task<std::string> WaitOrCancel(IDelayClock& clock, CancellationToken token) {
    try {
        co_await Delay(10.0, clock, token);
        co_return "waited";
    } catch (const OperationCanceledException&) {
        co_return "canceled";
    }
}

TEST_F(TaskTest, CancellationEndsDelaysAndRunsCallbacksOnce) {
    SteppedDelayClock clock;
    CancellationTokenSource cts;
    auto task = WaitOrCancel(clock, cts.Token());
    int callbacks = 0;
    auto registration = cts.Token().Register([&] { ++callbacks; });
    // Adds 100 instead of 1, so the final count of 1 shows both that the disposed callback did not
    // run and that the other ran exactly once.
    auto disposed = cts.Token().Register([&] { callbacks += 100; });
    disposed.Dispose();
    cts.CancelAfter(2.0, clock);
    clock.Advance(1.0);
    queue->Drain();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(cts.IsCancellationRequested());
    // Brings the clock to 2.0, where CancelAfter is due. The request is visible straight away, but
    // the waiting coroutine still needs the drain to go on.
    clock.Advance(1.0);
    EXPECT_TRUE(cts.IsCancellationRequested());
    // Cancelling a second time must not run the callbacks again.
    cts.Cancel();
    queue->Drain();
    EXPECT_EQ(task.Result(), "canceled");
    EXPECT_EQ(callbacks, 1);

    bool ranAtOnce = false;
    // On a token that is already cancelled, Register runs the callback during the call; a delay
    // given such a token likewise starts out cancelled.
    cts.Token().Register([&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
    EXPECT_TRUE(Delay(1.0, clock, cts.Token()).IsCanceled());
    EXPECT_THROW(cts.Token().ThrowIfCancellationRequested(), OperationCanceledException);

    auto none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
}

TEST_F(TaskTest, UnobservedFaultIsLoggedOnceAndObservedOneIsNot) {
    {
        TaskCompletionSource<int> tcs;
        // Nobody reads this failure. It is logged when the last handle on the task goes, so the
        // inner block has to end before the log is checked.
        tcs.SetException(std::make_exception_ptr(std::runtime_error("lost")));
        TaskCompletionSource<int> seen;
        seen.SetException(std::make_exception_ptr(std::runtime_error("seen")));
        // Reading the exception is what marks this fault as observed and keeps it out of the log.
        EXPECT_TRUE(seen.Task().Exception() != nullptr);
    }
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("lost"), std::string::npos);
}

// Placed as a local in a coroutine, it counts how often that coroutine's frame is destroyed,
// whether the body ran to its end or was dropped while suspended. It must not be copied, as each
// copy would count too.
struct FrameProbe {
    int* destroyed;
    ~FrameProbe() { ++*destroyed; }
};

Task<void> WaitWithProbe(Task<void> source, int* destroyed) {
    FrameProbe probe{destroyed};
    co_await source;
}

TEST_F(TaskTest, AbandonedTaskDestroysTheCoroutinesWaitingOnIt) {
    int destroyed = 0;
    // Declared outside the block to show that holding the task of a waiting coroutine does not
    // keep its frame alive once the awaited source is gone. The outer task then simply stays
    // unfinished.
    Task<void> outer;
    {
        TaskCompletionSource<void> tcs;
        outer = WaitWithProbe(tcs.Task(), &destroyed);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(outer.IsCompleted());
}

TEST_F(TaskTest, ClosingTheQueueDropsPendingContinuationsWithoutLeaking) {
    int destroyed = 0;
    TaskCompletionSource<void> tcs;
    auto outer = WaitWithProbe(tcs.Task(), &destroyed);
    tcs.SetResult();
    // The continuation is already posted but has not run. Closing the queue drops it, which
    // destroys the coroutine frame without resuming it, so the outer task does not complete.
    queue->Close();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(outer.IsCompleted());
}

// Two engines' queues pushed one after the other, taken out in either order: continuations go to
// the queue of the one still there, never to a queue that was taken out (and closed).
TEST(MainThreadContextTest, QueuesTakenOutInAnyOrderLeaveTheLiveOneInForce) {
    for (bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "taken out in push order" : "taken out in reverse order");
        // The context outlasts a single test or pass, so a queue left behind by an earlier one
        // would falsify every check below.
        ASSERT_EQ(MainThreadContext::Current(), nullptr);
        auto first = std::make_shared<engine::MainThreadQueue>();
        auto second = std::make_shared<engine::MainThreadQueue>();
        MainThreadContext::Push(first);
        MainThreadContext::Push(second);
        EXPECT_EQ(MainThreadContext::Current(), second);

        auto goesFirst = firstGoesFirst ? first : second;
        auto goesLast = firstGoesFirst ? second : first;
        MainThreadContext::Remove(goesFirst);
        goesFirst->Close();
        EXPECT_EQ(MainThreadContext::Current(), goesLast);

        TaskCompletionSource<int> tcs;
        std::vector<std::string> steps;
        // Its await must pick the remaining queue. The drain further down answers 1 only if the
        // continuation was posted there and not to the closed queue.
        auto task = AddOne(tcs.Task(), &steps);
        tcs.SetResult(1);
        EXPECT_EQ(goesLast->Drain(), 1u);
        EXPECT_TRUE(task.IsCompletedSuccessfully());

        MainThreadContext::Remove(goesLast);
        EXPECT_EQ(MainThreadContext::Current(), nullptr);
    }
}

TEST(MainThreadContextTest, NestedScopesOfTheSameQueueRestoreInTurn) {
    auto queue = std::make_shared<engine::MainThreadQueue>();
    {
        MainThreadContext::Scope outer{queue};
        {
            MainThreadContext::Scope inner{queue};
            // A scope may hold null, which hides the queues beneath it for as long as it lasts.
            MainThreadContext::Scope inline_{nullptr};
            EXPECT_EQ(MainThreadContext::Current(), nullptr);
        }
        // The inner scope pushed the same queue again. Leaving it must take out a single entry, so
        // the one from the outer scope is still in force.
        EXPECT_EQ(MainThreadContext::Current(), queue);
    }
    EXPECT_EQ(MainThreadContext::Current(), nullptr);
}

} // namespace
} // namespace async
