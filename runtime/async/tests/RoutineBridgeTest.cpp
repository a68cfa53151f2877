/*
 * Tests the two directions between frame-stepped routines and tasks: a routine that yields until a
 * task has ended, and a routine whose own end completes a task. Time moves only when a test calls
 * Frame. No main-thread queue is set up, because the wait polls the task once per frame and the
 * tests read task states directly instead of awaiting them.
 */
#include "runtime/async/RoutineTask.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/async/TaskWait.h"
#include "runtime/engine/core/Debug.h"

#include <gtest/gtest.h>

namespace async {
namespace {

// Stands in for the real log handler, so that the failing cases print nothing.
class SilentLog : public engine::ILogHandler {
public:
    void LogFormat(engine::LogType, const engine::Object*, const std::string&) override { ++lines; }
    void LogException(const std::exception&, const engine::Object*) override { ++lines; }
    int lines = 0;
};

class RoutineBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::set_logHandler(log); }
    void TearDown() override { engine::Debug::set_logHandler(nullptr); }

    // One frame of the routine runner.
    void Frame() {
        // Counts up before the frame starts, so the runner sees 1 in the first frame and a larger
        // value in each later one.
        ++frame;
        runner.BeginFrame(frame, frame);
        runner.RunUpdate(frame, frame);
        runner.RunEndOfFrame();
    }

    std::shared_ptr<SilentLog> log = std::make_shared<SilentLog>();
    engine::RoutineRunner runner;
    double frame = 0;
};

// The task is taken by value because the routine outlives the call that created it; the vector is
// only pointed to and must live as long as the routine. A cancelled task would reach Result here
// and throw, so the cases end with a value or a fault.
engine::Routine WaitThenRecord(Task<int> task, std::vector<std::string>* steps) {
    steps->push_back("start");
    co_yield WaitForTask(task);
    steps->push_back(task.IsFaulted() ? "faulted" : "value " + std::to_string(task.Result()));
}

TEST_F(RoutineBridgeTest, RoutineWaitsForTheTaskHoweverItEnds) {
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<int>&)> end;
        std::string last;
    };
    const std::vector<Case> cases = {
        {"value", [](auto& t) { t.SetResult(4); }, "value 4"},
        {"fault", [](auto& t) { t.SetException(std::make_exception_ptr(std::runtime_error("x"))); },
         "faulted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskCompletionSource<int> tcs;
        std::vector<std::string> steps;
        auto handle = runner.Start({}, WaitThenRecord(tcs.Task(), &steps));
        Frame();
        Frame();
        // Start already ran the routine up to its wait; two frames with a pending task must not
        // move it on.
        EXPECT_EQ(steps, std::vector<std::string>{"start"});
        c.end(tcs);
        Frame();
        EXPECT_EQ(steps.back(), c.last);
        EXPECT_TRUE(handle.IsFinished());
    }
    // A task that already ended does not suspend the routine.
    std::vector<std::string> steps;
    // No Frame call follows: the wait is over at its first test, so the routine runs to its end
    // inside Start.
    runner.Start({}, WaitThenRecord(Task<int>::FromResult(1), &steps));
    EXPECT_EQ(steps.back(), "value 1");
}

engine::Routine Frames(int count, bool fail) {
    for (int i = 0; i < count; ++i) {
        // With count 3, Start stops at the first yield, two frames reach the second and third, and
        // the third frame leaves the loop. With count 0 the routine ends, or throws, in its first
        // step.
        co_yield nullptr;
    }
    if (fail) {
        throw std::runtime_error("step failed");
    }
}

TEST_F(RoutineBridgeTest, RoutineRunAsATaskEndsWithIt) {
    struct Case {
        const char* name;
        int frames;
        bool fail;
        bool stop;
        TaskStatus status;
    };
    const std::vector<Case> cases = {
        {"ends in its first step", 0, false, false, TaskStatus::RanToCompletion},
        {"ends after frames", 3, false, false, TaskStatus::RanToCompletion},
        {"step throws", 2, true, false, TaskStatus::Faulted},
        {"stopped", 5, false, true, TaskStatus::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = RunRoutineAsync(runner, {}, Frames(c.frames, c.fail), "bridged");
        for (int i = 0; i < c.frames && !c.stop; ++i) {
            EXPECT_FALSE(task.IsCompleted()) << "frame " << i;
            Frame();
        }
        if (c.stop) {
            Frame();
            EXPECT_FALSE(task.IsCompleted());
            // Stops the routine by the same owner and name it was started with, well before its
            // five frames are over; the task then ends as Canceled.
            runner.Stop({}, "bridged");
        }
        EXPECT_EQ(task.Status(), c.status);
        if (c.fail) {
            EXPECT_THROW(task.Result(), std::runtime_error);
        }
    }
}

} // namespace
} // namespace async
