// Waiting helpers: routines that wait on game and real time, conditions, actions, tasks and other
// routines, and the task forms that run them on the waiter instance.

#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/tests/BaasTestSupport.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/engine/time/Time.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using online::BaaSWaiter;

class WaiterTest : public hftest::EngineFixture {
protected:
    // The engine is set up first; then the recording handler goes on the manager's logger, so that
    // tests can look up what the waiter logged.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        handler = std::make_shared<baastest::RecordingLogHandler>();
        online::BaaSManager::Instance()->Logger().set_LogHandler(handler);
    }
    // Starts a routine on the waiter instance. The routine forms do nothing over time until they
    // are started this way, while the Async forms below start themselves.
    engine::Coroutine Run(engine::Routine routine) {
        return BaaSWaiter::Instance()->StartCoroutine(std::move(routine));
    }
    std::shared_ptr<baastest::RecordingLogHandler> handler;
};

TEST_F(WaiterTest, ZeroSecondWaitsStillSuspendOnce) {
    int game = 0;
    int real = 0;
    Run(BaaSWaiter::WaitForTime(0.0f, [&] { ++game; }));
    Run(BaaSWaiter::WaitForRealTime(0.0f, [&] { ++real; }));
    // Neither end action may run inside the call that starts the wait, even with nothing to wait
    // for.
    EXPECT_EQ(game + real, 0);
    StepFrames(2);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(WaiterTest, AtTimeScaleZeroOnlyRealTimeWaitsEnd) {
    // Scale 0 stops game time while real time goes on, which tells the two waits apart.
    engine::Time::set_timeScale(0.0f);
    bool game = false;
    bool real = false;
    Run(BaaSWaiter::WaitForTime(1.0f, [&] { game = true; }));
    auto task = BaaSWaiter::WaitForRealTimeAsync(1.0f, [&] { real = true; });
    StepSeconds(0.5f);
    EXPECT_FALSE(real);
    // Real time is now at 1.5 seconds, past the wait of 1.0.
    StepSeconds(1.0f);
    EXPECT_TRUE(real);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    StepSeconds(5.0f);
    EXPECT_FALSE(game);
    // Lets the game wait finish and also puts the global scale back to normal.
    engine::Time::set_timeScale(1.0f);
    // No game time passed at scale 0, so the whole second is still to be waited; 1.2 seconds cover
    // it.
    StepSeconds(1.2f);
    EXPECT_TRUE(game);
}

TEST_F(WaiterTest, ConditionWaitsEndAtOnceWhenTheyNeedNotWait) {
    int ended = 0;
    // WaitForFunc and WaitWhileForFunc wait while the condition is true, WaitUntilForFunc until it
    // is. False, false and true are thus the values that need no waiting.
    Run(BaaSWaiter::WaitForFunc([] { return false; }, [&] { ++ended; }));
    Run(BaaSWaiter::WaitWhileForFunc([] { return false; }, [&] { ++ended; }));
    Run(BaaSWaiter::WaitUntilForFunc([] { return true; }, [&] { ++ended; }));
    StepFrames(1);
    EXPECT_EQ(ended, 3);

    // The task form waits while the condition holds, not until it does.
    bool busy = true;
    bool done = false;
    // The condition is asked again as frames pass, so clearing busy later is enough to end the
    // wait.
    auto task = BaaSWaiter::WaitForFuncAsync([&] { return busy; }, [&] { done = true; });
    StepFrames(3);
    EXPECT_FALSE(done);
    busy = false;
    StepFrames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(WaiterTest, ActionWaitsEndWithTheValueTheCallbackGot) {
    int ended = 0;
    // The routine is never started, yet the end action has run: with an empty action it is called
    // while the routine is being made.
    auto routine = BaaSWaiter::WaitForAction(std::function<void(BaaSWaiter::Action)>{}, [&] { ++ended; });
    EXPECT_EQ(ended, 1); // no action: nothing to wait for
    auto immediate = BaaSWaiter::WaitForActionAsync(std::function<void(BaaSWaiter::Action)>{});
    EXPECT_TRUE(immediate.IsCompletedSuccessfully());

    int value = 0;
    Run(BaaSWaiter::WaitForAction<int>(
        [](std::function<void(int)> done) {
            // Only the first call counts: 7 ends the wait and 8 is dropped.
            done(7);
            done(8);
        },
        [&](int v) { value = v; }));
    StepFrames(1);
    EXPECT_EQ(value, 7);

    std::function<void(std::string)> later;
    std::string text;
    // The action merely stores its callback, so the task stays open over any number of frames
    // until the callback is called.
    auto task = BaaSWaiter::WaitForActionAsync<std::string>(
        [&](std::function<void(std::string)> done) { later = done; }, [&](std::string v) { text = v; });
    StepFrames(2);
    EXPECT_FALSE(task.IsCompleted());
    later("answer");
    StepFrames(1);
    EXPECT_EQ(text, "answer");
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), "answer");
}

TEST_F(WaiterTest, TypedTaskWaitsEndOnceEvenWhenTheTaskFails) {
    async::TaskCompletionSource<std::shared_ptr<online::IServerAuthInfo>> record;
    async::TaskCompletionSource<bool> flag;
    async::TaskCompletionSource<std::int64_t> number;
    int calls = 0;
    std::shared_ptr<online::IServerAuthInfo> recordResult;
    // The flag and the number start with values unlike the expected ones, so false and 0 can only
    // have come from the callbacks.
    bool flagResult = true;
    std::int64_t numberResult = -1;
    Run(BaaSWaiter::WaitForTask<std::shared_ptr<online::IServerAuthInfo>>(record.Task(), [&](auto v) {
        ++calls;
        recordResult = v;
    }));
    Run(BaaSWaiter::WaitForTask<bool>(flag.Task(), [&](bool v) {
        ++calls;
        flagResult = v;
    }));
    Run(BaaSWaiter::WaitForTask<std::int64_t>(number.Task(), [&](std::int64_t v) {
        ++calls;
        numberResult = v;
    }));
    record.TrySetException(std::make_exception_ptr(std::runtime_error("server gone")));
    // Cancelling counts as a failure here: the callback still runs and gets false.
    flag.TrySetCanceled();
    number.TrySetException(std::make_exception_ptr(std::runtime_error("bad number")));
    StepFrames(3);
    EXPECT_EQ(calls, 3);
    ASSERT_TRUE(recordResult);
    EXPECT_EQ(recordResult->Status(), online::ResultStatus::Faulted);
    // For a record type, the failure becomes a Faulted record that carries the exception's text.
    EXPECT_NE(recordResult->Message().find("server gone"), std::string::npos);
    EXPECT_NE(std::dynamic_pointer_cast<online::NakamaAuthInfo>(recordResult), nullptr);
    EXPECT_FALSE(flagResult);
    EXPECT_EQ(numberResult, 0);
    // One line for each of the three tasks, the cancelled one included.
    EXPECT_EQ(handler->With("BaaSUtil->TaskToAction: task").size(), 3u);

    async::TaskCompletionSource<bool> ok;
    bool okResult = false;
    // A task that succeeds hands its own result to the callback; okResult starts as false to show
    // it.
    Run(BaaSWaiter::WaitForTask<bool>(ok.Task(), [&](bool v) { okResult = v; }));
    ok.TrySetResult(true);
    StepFrames(2);
    EXPECT_TRUE(okResult);
}

TEST_F(WaiterTest, UntypedTaskWaitsEndHoweverTheTaskEnds) {
    async::TaskCompletionSource<void> failing;
    auto wait = Run(BaaSWaiter::WaitForTask(failing.Task()));
    // Both forms wait on the same task, so its one failure is logged twice below.
    auto asBool = BaaSWaiter::WaitForTaskAsync(failing.Task());
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("lost")));
    StepFrames(3);
    EXPECT_TRUE(wait.IsFinished());
    ASSERT_TRUE(asBool.IsCompletedSuccessfully());
    // This form does not fail with the task: it completes and answers false.
    EXPECT_FALSE(asBool.Result());
    const auto errors = handler->With("BaaSWaiter->WaitForTaskAsync: exception: ");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].level, online::LogLevel::Error);
    // The exception's text is followed by a line break in the logged message.
    EXPECT_NE(errors[0].message.find("lost\n"), std::string::npos);

    // The typed task form passes the failure on and calls nothing.
    async::TaskCompletionSource<int> typed;
    bool called = false;
    // Here the failure stays in the returned task, so the caller has to look at that task; the
    // callback runs only with a real result.
    auto passed = BaaSWaiter::WaitForTaskAsync<int>(typed.Task(), [&](int) { called = true; });
    typed.TrySetException(std::make_exception_ptr(std::runtime_error("no")));
    StepFrames(2);
    EXPECT_TRUE(passed.IsFaulted());
    EXPECT_FALSE(called);
    (void)passed.Exception();
}

TEST_F(WaiterTest, RoutineWaitsEndWithTheRoutineTheyWaitFor) {
    auto inner = Run(BaaSWaiter::WaitForTime(1.0f));
    bool byHandle = false;
    // Waits on a coroutine that is already running, by its handle; the next wait is given a
    // routine that has not been started yet.
    auto task = BaaSWaiter::WaitForCoroutineAsync(inner, [&] { byHandle = true; });
    bool nested = false;
    auto nestedTask =
        BaaSWaiter::WaitForCoroutineAsync(BaaSWaiter::WaitForTime(2.0f), [&] { nested = true; });
    StepSeconds(0.5f);
    EXPECT_FALSE(byHandle);
    // The total is 1.2 seconds: past the inner wait of 1.0 but short of the nested one of 2.0,
    // which ends only after the next step, at 2.2.
    StepSeconds(0.7f);
    EXPECT_TRUE(byHandle);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(nested);
    StepSeconds(1.0f);
    EXPECT_TRUE(nested);
    EXPECT_TRUE(nestedTask.IsCompletedSuccessfully());
    // Without endAction the waits end all the same.
    auto bare = BaaSWaiter::WaitForTimeAsync(0.1f);
    StepSeconds(0.3f);
    EXPECT_TRUE(bare.IsCompletedSuccessfully());
}

} // namespace
