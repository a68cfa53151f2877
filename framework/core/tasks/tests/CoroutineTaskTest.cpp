/*
 * Checks how a routine-backed task ends: in which frame, with which ending, after how many
 * advances and with what log text. One parameterised test runs a table of routine shapes through
 * success, time-out, cancel and failure; the single tests after it cover log wording, repeated
 * runs, pause, Handle, typed results and the loss of the host object. Start makes the first
 * advance inside the call and StepFrames makes the later ones, so expected frames count from 0.
 */
#include "framework/core/tasks/TaskQueue.h"
#include "framework/core/tasks/tests/TaskTestSupport.h"
#include "testing/engine/EscapedExceptions.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

using testsupport::Endings;
using testsupport::Steps;

class CoroutineTaskTest : public testsupport::TaskFixture {};

// Routine shapes against the ending they produce and the frame (counted from the start, which is
// made between frames) in which it is reported.
struct ShapeCase {
    const char* name;
    int yields;      // null yields before the routine ends; -1 never ends
    int throwAt;     // step that throws, 0 for none
    float timeout;   // time-out given to Start
    int cancelAfter; // frames after the start at which Cancel is called; -1 for none
    TaskExceptionHandling handling;
    std::optional<TaskEnding> ending; // nullopt: no ending is reported
    int frame;                        // frames after the start when the ending arrives
    int iterations;                   // passes counted when it ended
    int actionSteps;                  // steps the action made in all
};

class RoutineShapes : public CoroutineTaskTest, public ::testing::WithParamInterface<ShapeCase> {};

// Runs one table row for 14 frames. The latest ending in the table comes in frame 9, so a second
// report of an ending would still fall inside the loop and show in the entry count.
TEST_P(RoutineShapes, EndOnceInTheExpectedFrame) {
    const ShapeCase& c = GetParam();
    if (c.handling == TaskExceptionHandling::Raise) {
        hftest::ExpectEscapedExceptions(); // a raised exception leaves the routine, on purpose
    }
    factory->exceptionHandling = c.handling;
    auto steps = std::make_shared<int>(0);
    const int yields = c.yields;
    const int throwAt = c.throwAt;
    auto task = std::static_pointer_cast<CoroutineTask<>>(
        factory->FromEnumerableAction(engine::RoutineFactory([=] { return Steps(yields, steps, throwAt); })));
    Endings endings;
    const int startFrame = engine::Time::frameCount();
    task->Start(endings.Handler(), c.timeout);
    const float dt = 0.25f; // below the engine's maximum frame time, so frame time moves by dt exactly
    for (int f = 1; f <= 14; ++f) {
        // Cancel falls between two frames: with cancelAfter 2 it is called when f is 3, before the
        // step into frame 3. A value of -1 never matches, because f - 1 starts at 0.
        if (f - 1 == c.cancelAfter) {
            task->Cancel();
        }
        StepFrames(1, dt);
    }
    ASSERT_EQ(endings.entries.size(), c.ending ? 1u : 0u) << c.name;
    if (c.ending) {
        EXPECT_EQ(endings.entries[0].ending, *c.ending) << c.name;
        EXPECT_EQ(endings.entries[0].frame - startFrame, c.frame) << c.name;
        EXPECT_EQ(task->State(), TaskState::Done) << c.name;
        EXPECT_EQ(task->CountIterations(), c.iterations) << c.name;
    } else {
        // Only the row with Raise gets here: its exception leaves the routine before an ending is
        // reported, so the state is never moved on from Started.
        EXPECT_EQ(task->State(), TaskState::Started) << c.name;
    }
    EXPECT_EQ(*steps, c.actionSteps) << c.name;
}

constexpr auto kReport = TaskExceptionHandling::ReportAsError;

// A routine that ends by itself after n yields takes n + 1 steps and ends in frame n, because the
// first step is made inside Start: 3 yields give frame 3 and 4 steps. A time-out or a cancel is
// noticed in a further pass that does not advance the action, so there the iterations exceed the
// steps by one: 11 against 10, and 5 against 4.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RoutineShapes,
    ::testing::Values(
        ShapeCase{"ends in its first step", 0, 0, -1, -1, kReport, TaskEnding::Done, 0, 1, 1},
        ShapeCase{"three frames then ends", 3, 0, -1, -1, kReport, TaskEnding::Done, 3, 4, 4},
        // Deadline at frame time 2: the pass of frame 9 (time 2.25) is the first above it; that
        // frame's advance still ran, none after it.
        ShapeCase{"never ends, time-out 2", -1, 0, 2.0f, -1, kReport, TaskEnding::Timeout, 9, 11, 10},
        ShapeCase{"time-out 0 means none", 5, 0, 0.0f, -1, kReport, TaskEnding::Done, 5, 6, 6},
        // Cancelled after frame 2: frame 3 advances the action once more, then sees the request.
        ShapeCase{"cancel while running", -1, 0, -1, 2, kReport, TaskEnding::Cancelled, 3, 5, 4},
        ShapeCase{"cancel before the last step", 3, 0, -1, 2, kReport, TaskEnding::Done, 3, 4, 4},
        ShapeCase{"throws in its second step", -1, 2, -1, -1, kReport, TaskEnding::Exception, 1, 2, 2},
        ShapeCase{"throws in its first step", -1, 1, -1, -1, kReport, TaskEnding::Exception, 0, 1, 1},
        ShapeCase{"throws, ignored", -1, 2, -1, -1, TaskExceptionHandling::Ignore, TaskEnding::Exception, 1,
                  2, 2},
        ShapeCase{"throws, raised", -1, 2, -1, -1, TaskExceptionHandling::Raise, std::nullopt, 0, 0, 2}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "ends in its
        // first step" becomes ends_in_its_first_step. Names must also stay distinct after the
        // replacement.
        std::string n = info.param.name;
        for (char& ch : n) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return n;
    });

// The first advance is made in Start, so the failure comes in frame 1 and is reported as iteration
// #2. The two further frames give a repeated log line the chance to appear.
TEST_F(CoroutineTaskTest, FailingLaterStepIsLoggedOnceInItsForm) {
    auto task = factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(-1, nullptr, 2); }));
    task->set_Name("loader");
    Endings endings;
    task->Start(endings.Handler(), -1);
    StepFrames(3);
    EXPECT_EQ(endings.Only(), TaskEnding::Exception);
    const auto errors = LogMessages(engine::LogType::Error);
    ASSERT_EQ(ErrorsContaining("exception raised by task"), 1);
    EXPECT_EQ(ErrorsContaining("exception raised by task [loader] during iteration #2: boom at step 2, "), 1);
    EXPECT_EQ(ErrorsContaining(":Error:                  Tasks:"), 1);
}

// The failure happens inside Start, so the task is Done without a single frame, and the message
// carries no iteration number.
TEST_F(CoroutineTaskTest, FailingFirstStepUsesTheFirstStepForm) {
    auto task = factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(-1, nullptr, 1); }));
    task->set_Name("boot");
    task->Start(-1);
    EXPECT_EQ(task->State(), TaskState::Done);
    EXPECT_EQ(ErrorsContaining("exception raised by task [boot]: boom at step 1)\nStack:\n"), 1);
}

// An ignored failure still leaves its message in the log, at Notice level, so the test looks for
// it there and for none among the errors.
TEST_F(CoroutineTaskTest, IgnoredFailureIsANoticeNotAnError) {
    factory->exceptionHandling = TaskExceptionHandling::Ignore;
    auto task = factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(-1, nullptr, 1); }));
    task->Start(-1);
    EXPECT_EQ(ErrorsContaining("exception raised"), 0);
    EXPECT_TRUE(LogContains(":Notice:                  Tasks:exception raised by task"));
}

// When a cancelled ending reaches the handler, DoneTime still has its old value, 0 in a first run;
// the new time is stored after the handlers. A handler cannot read the end time of a cancelled run
// from the task.
TEST_F(CoroutineTaskTest, CancelledEndingSeesThePreviousDoneTime) {
    auto task = std::static_pointer_cast<CoroutineTask<>>(
        factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(-1, nullptr); })));
    // Starting at -1 tells a handler that never ran from one that read 0.
    float seen = -1.0f;
    task->Start([&](TaskEnding) { seen = task->DoneTime(); }, -1);
    StepFrames(2, 0.5f);
    task->Cancel();
    StepFrames(3, 0.5f);
    EXPECT_EQ(task->State(), TaskState::Done);
    EXPECT_EQ(seen, 0.0f);
    EXPECT_GT(task->DoneTime(), 0.0f);
}

// Done handlers survive a run, so the first one collects the endings of both runs. The cancel
// request survives as well and ends the second run without another call of Cancel.
TEST_F(CoroutineTaskTest, HandlersStayAcrossRunsAndACancelledTaskStaysCancelled) {
    auto task = factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(1, nullptr); }));
    Endings first, second;
    task->Start(first.Handler(), -1);
    task->Cancel();
    StepFrames(2);
    ASSERT_EQ(first.Only(), TaskEnding::Done); // the action's last step came before the request was seen
    task->Start(second.Handler(), -1);
    StepFrames(2);
    ASSERT_EQ(first.entries.size(), 2u);
    EXPECT_EQ(first.entries[1].ending, TaskEnding::Cancelled);
    EXPECT_EQ(second.Only(), TaskEnding::Cancelled);
}

TEST_F(CoroutineTaskTest, PausedTaskHoldsItsActionUntilResumed) {
    auto steps = std::make_shared<int>(0);
    auto task = std::static_pointer_cast<CoroutineTask<>>(
        factory->FromEnumerableAction(engine::RoutineFactory([steps] { return Steps(3, steps); })));
    task->Start(-1);
    task->Pause();
    StepFrames(5);
    // The pass made inside Start had already yielded, so one advance still came.
    EXPECT_EQ(*steps, 2);
    EXPECT_EQ(task->State(), TaskState::Paused);
    // Steps(3) needs four advances and two are made, so the remaining two fit into the next three
    // frames.
    task->Resume();
    StepFrames(3);
    EXPECT_EQ(task->State(), TaskState::Done);
    EXPECT_EQ(*steps, 4);
}

// Handle advances the action to its end within the call, four yields making five steps. The done
// handlers are not called and the state stays Ready, so code that waits for the event learns
// nothing from it.
TEST_F(CoroutineTaskTest, HandleRunsTheWholeActionWithoutEventsOrStateChange) {
    auto steps = std::make_shared<int>(0);
    auto queue = host->AddComponent<TaskQueue>();
    auto task = queue->Enqueue(engine::RoutineFactory([steps] { return Steps(4, steps); }), "five steps");
    Endings endings;
    task->SubscribeDone(endings.Handler());
    EXPECT_EQ(task->Handle(), TaskEnding::Done);
    EXPECT_EQ(*steps, 5);
    EXPECT_EQ(task->State(), TaskState::Ready);
    EXPECT_TRUE(endings.entries.empty());
}

// A predicate that stays false cannot end without frames passing. Handle gives up with a logged
// error and a Timeout instead of looping forever.
TEST_F(CoroutineTaskTest, HandleGivesUpOnAnActionThatNeedsFrames) {
    auto task = factory->FromPredicate([] { return false; }, "never");
    EXPECT_EQ(task->Handle(), TaskEnding::Timeout);
    EXPECT_EQ(ErrorsContaining("cannot end inside Handle"), 1);
}

// The error of the second step comes out of Handle itself, whereas a started run with
// ReportAsError turns it into an Exception ending.
TEST_F(CoroutineTaskTest, HandleLetsErrorsReachTheCaller) {
    auto task = factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(-1, nullptr, 2); }));
    EXPECT_THROW(task->Handle(), std::runtime_error);
}

// The result goes to handlers subscribed on the action, not on the task. The task also takes its
// name from the action.
TEST_F(CoroutineTaskTest, TypedTaskDeliversTheActionsResultToTheAction) {
    int delivered = 0;
    auto action = EnumerableAction::Create<int>(engine::RoutineFactory([] { return Steps(1, nullptr); }),
                                                std::function<int()>([] { return 42; }), 2, "answer");
    action->SubscribeResultSet([&](const int& v) { delivered = v; });
    auto task = factory->FromEnumerableAction<int>(action);
    EXPECT_EQ(task->Name(), "answer");
    task->Start(-1);
    EXPECT_FLOAT_EQ(task->Progress(), 1.0f); // the first step and the first pass, of an estimate of 2
    StepFrames(1);
    EXPECT_EQ(delivered, 42);
    EXPECT_EQ(task->State(), TaskState::Done);
}

TEST_F(CoroutineTaskTest, ToStringNamesTheActionTypeAndState) {
    auto task = std::static_pointer_cast<CoroutineTask<>>(factory->NullTask());
    EXPECT_EQ(task->ToString(), "[Task: Routine=fw::EnumerableAction::Action<std::any>, State=Ready]");
}

// The coroutine belongs to the factory's component, so destroying the host stops it silently. The
// done handlers hear nothing and the state stays Started, so a caller must not rely on an ending
// once the host is gone.
TEST_F(CoroutineTaskTest, RoutineStopsWithItsFactoryWithoutAnEnding) {
    auto task = factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(-1, nullptr); }));
    Endings endings;
    task->Start(endings.Handler(), -1);
    engine::Object::Destroy(host);
    StepFrames(3);
    EXPECT_TRUE(endings.entries.empty());
    EXPECT_EQ(task->State(), TaskState::Started);
}

} // namespace
} // namespace fw
