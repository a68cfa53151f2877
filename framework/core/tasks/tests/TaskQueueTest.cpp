/*
 * Checks in which frame queued and composite tasks run, end and report. The queue tests append
 * names and frame numbers to one shared record and the queue's empty events to another, then
 * compare them with exact frames, so the order in which the runner and a task's routine are
 * stepped matters to the results. The composite tests use the factory without a queue, start most
 * tasks themselves and collect endings through a handler. An effect seen with no frame stepped
 * since the call must have happened inside that call.
 */
#include "framework/core/tasks/TaskQueue.h"
#include "framework/core/tasks/tests/TaskTestSupport.h"
#include "testing/engine/EscapedExceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fw {
namespace {

using testsupport::Endings;
using testsupport::Steps;

class TaskQueueTest : public testsupport::TaskFixture {
protected:
    // The base set-up has to come first, because it creates the host that the queue is added to.
    // The empty event is subscribed before any frame is stepped, so the first notification is
    // recorded too.
    void SetUp() override {
        TaskFixture::SetUp();
        queue = host->AddComponent<TaskQueue>();
        queue->SubscribeQueueEmpty([this] { emptyFrames.push_back(engine::Time::frameCount()); });
    }
    // An action that records its name and frame when it runs.
    std::function<void()> Record(const std::string& name) {
        return [this, name] { ran.push_back({name, engine::Time::frameCount()}); };
    }
    // A routine that records its start and its end and waits `frames` frames in between.
    engine::RoutineFactory Waiting(const std::string& name, int frames) {
        return [this, name, frames] { return Wait(this, name, frames); };
    }
    // A static coroutine with a by-value name, because coroutine parameters are copied into the
    // coroutine's own frame. Were the lambda in Waiting itself the coroutine, its captures would
    // live in the lambda object and could be gone by the time the routine resumes.
    static engine::Routine Wait(TaskQueueTest* self, std::string name, int frames) {
        self->ran.push_back({name + " start", engine::Time::frameCount()});
        // With 3 frames, a start in frame f suspends three times and records the end in f + 3;
        // with 0, both records fall in the same step.
        for (int i = 0; i < frames; ++i) {
            co_yield nullptr;
        }
        self->ran.push_back({name + " end", engine::Time::frameCount()});
    }

    struct Ran {
        std::string name;
        int frame;
        // Lets a test compare the whole record at once, so a wrong order, name or frame fails the
        // same check.
        bool operator==(const Ran&) const = default;
    };
    TaskQueue* queue = nullptr;
    std::vector<Ran> ran;
    std::vector<int> emptyFrames;
};

TEST_F(TaskQueueTest, TasksEndingInTheirFirstStepAllRunInOneFrameInOrder) {
    queue->Enqueue(Record("a"), "a");
    queue->Enqueue(Record("b"), "b");
    queue->Enqueue(Record("c"), "c");
    StepFrames(1); // the runner starts with the component, in this frame's start phase
    const int f = engine::Time::frameCount();
    EXPECT_EQ(ran, (std::vector<Ran>{{"a", f}, {"b", f}, {"c", f}}));
    ASSERT_FALSE(emptyFrames.empty());
    EXPECT_EQ(emptyFrames.front(), f);
    StepFrames(2);
    // One notification from frame f, right after "c", and one from each of the two further frames.
    EXPECT_EQ(emptyFrames.size(), 3u); // once per frame while empty
}

TEST_F(TaskQueueTest, AWaitingTaskHoldsTheQueue) {
    queue->Enqueue(Waiting("slow", 3), "slow");
    queue->Enqueue(Record("next"), "next");
    StepFrames(1);
    const int f = engine::Time::frameCount();
    EXPECT_EQ(queue->Count(), 2);
    // The runner, started before the task's routine, tests the ending first in each frame, so it sees
    // it in the frame after.
    StepFrames(4);
    // Four more steps reach exactly f + 4, the frame in which "next" is due.
    EXPECT_EQ(ran, (std::vector<Ran>{{"slow start", f}, {"slow end", f + 3}, {"next", f + 4}}));
}

TEST_F(TaskQueueTest, CountIncludesTheRunningTask) {
    queue->Enqueue(Waiting("slow", 5), "slow");
    queue->Enqueue(Record("b"), "b");
    queue->Enqueue(Record("c"), "c");
    EXPECT_EQ(queue->Count(), 3);
    StepFrames(1);
    EXPECT_EQ(queue->Count(), 3);
    // "slow" ends five frames after its start and the runner sees that in the sixth, where "b" and
    // "c" both run; the seventh is spare.
    StepFrames(7);
    EXPECT_EQ(queue->Count(), 0);
}

// Being inactive does not block the queue: Active stays false to the end, yet "a" runs one frame
// later than it otherwise would.
TEST_F(TaskQueueTest, InactiveQueueOnlyDelaysEachPassByAFrame) {
    StepFrames(1); // runner idle, waiting at the top of a pass
    queue->set_Active(false);
    queue->Enqueue(Record("a"), "a");
    StepFrames(1); // the pass of this frame waits a frame because Active is false
    EXPECT_TRUE(ran.empty());
    StepFrames(1);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_FALSE(queue->Active());
}

TEST_F(TaskQueueTest, WaitingStepTimesOutOnFrameTimeAndTheQueueGoesOn) {
    // Called on the queue, Parallelize also enqueues the task it returns, so "after" stands behind
    // it without a separate Enqueue for the wait.
    auto wait = queue->Parallelize([] { return false; }, 2.0f, "wait for nothing");
    queue->Enqueue(Record("after"), "after");
    Endings endings;
    wait->SubscribeDone(endings.Handler());
    // Steps of 0.25 add up exactly in binary, so the ninth frame is at 2.25, equal to the deadline
    // and not yet past it. The limit of 40 makes a stalled queue fail the checks instead of
    // looping on.
    const int frames = StepUntil([&] { return !ran.empty(); }, 40, 0.25f);
    EXPECT_EQ(endings.Only(), TaskEnding::Timeout);
    EXPECT_EQ(wait->Name(), "wait for nothing");
    // Started at frame time 0.25, the deadline 2.25 is passed at 2.5, the tenth frame; the runner
    // takes the next task in the frame after.
    EXPECT_EQ(endings.entries[0].frame, 10);
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(ran.back().frame, 11);
}

TEST_F(TaskQueueTest, FailedTaskIsLoggedAndTheQueueGoesOn) {
    hftest::ExpectEscapedExceptions(); // a task that throws, on purpose
    queue->Enqueue([] { throw std::runtime_error("bad step"); }, "bad");
    queue->Enqueue(Record("good"), "good");
    StepFrames(2);
    EXPECT_EQ(ran.size(), 1u);
    // Exactly one match: the failure is logged once, with the task's name and the exception's
    // text.
    EXPECT_EQ(ErrorsContaining("exception raised by task [bad]: bad step)"), 1);
}

TEST_F(TaskQueueTest, HandleAllRunsEverythingInsideTheCallWithoutDoneEvents) {
    // Set before the first frame, in whose start phase the runner would otherwise begin, so
    // HandleAll alone does the work.
    queue->autoStart = false;
    Endings endings;
    queue->Enqueue(Record("a"), "a")->SubscribeDone(endings.Handler());
    queue->Enqueue(Record("b"), "b")->SubscribeDone(endings.Handler());
    queue->Enqueue(
        [this] {
            // Frame 0 is a filler, since this test compares only the names and the number of
            // records.
            ran.push_back({"c", 0});
            queue->Enqueue(Record("added by c"), "d");
        },
        "c");
    queue->HandleAll();
    // The fourth record comes from a task enqueued while HandleAll was already running, so the
    // call goes on until the queue is really empty. The empty event is raised once for the whole
    // call, not once per task.
    ASSERT_EQ(ran.size(), 4u);
    EXPECT_EQ(ran[3].name, "added by c");
    EXPECT_EQ(emptyFrames.size(), 1u);
    EXPECT_TRUE(endings.entries.empty());
    EXPECT_EQ(queue->Count(), 0);
}

// Both calls create the same kind of task; only the queue's version puts it in line, which is why
// the count is 1 and stepping a frame ends it.
TEST_F(TaskQueueTest, NullTaskOfAQueueIsQueuedAndOfAFactoryIsNot) {
    auto plain = factory->NullTask();
    EXPECT_EQ(plain->State(), TaskState::Ready);
    auto queued = queue->NullTask();
    EXPECT_EQ(queue->Count(), 1);
    Endings endings;
    queued->SubscribeDone(endings.Handler());
    StepFrames(1);
    EXPECT_EQ(endings.Only(), TaskEnding::Done);
}

TEST_F(TaskQueueTest, SecondManualStartOnlyLogsANotice) {
    // This frame lets the automatic start happen, so the manual one below is the second.
    StepFrames(1);
    queue->ManualStart();
    EXPECT_TRUE(LogContains(
        ":Notice:                  Tasks:TaskQueue.ManualStart called when queue already handling!"));
    queue->Enqueue(Record("a"), "a");
    StepFrames(1);
    EXPECT_EQ(ran.size(), 1u); // one runner, so the task runs once
}

TEST_F(TaskQueueTest, WithoutAutoStartNothingRunsUntilManualStart) {
    queue->autoStart = false;
    queue->Enqueue(Record("a"), "a");
    StepFrames(2);
    EXPECT_TRUE(ran.empty());
    queue->ManualStart();
    // No frame is stepped after ManualStart, so the first pass runs inside that call.
    EXPECT_EQ(ran.size(), 1u);
}

// --- The factory's composite tasks ---

class CompositeTaskTest : public testsupport::TaskFixture {};

// The failing subtask throws at its second step and the slow one ends three frames after the
// start. The composite waits for both and still reports Done, so a subtask's failure has to be
// read from that subtask's own ending.
TEST_F(CompositeTaskTest, ParallelizeEndsDoneAfterEverySubtaskEndedWhateverItsEnding) {
    auto failing =
        factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(-1, nullptr, 2); }));
    auto slow = factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(3, nullptr); }));
    auto both = factory->Parallelize({failing, slow});
    EXPECT_EQ(both->Name(), "parallelization of 2 tasks");
    Endings endings;
    const int start = engine::Time::frameCount();
    both->Start(endings.Handler(), -1);
    StepFrames(6);
    ASSERT_EQ(endings.Only(), TaskEnding::Done);
    EXPECT_EQ(endings.entries[0].frame - start, 4); // slow ends in frame 3, the composite sees it next frame
    // The Done state means only that the task is over, here by an exception; how it ended is told
    // by the TaskEnding passed to handlers.
    EXPECT_EQ(failing->State(), TaskState::Done);
}

TEST_F(CompositeTaskTest, ParallelizeOfNothingEndsAtOnceWithFullProgress) {
    auto none = factory->Parallelize({});
    Endings endings;
    none->Start(endings.Handler(), -1);
    EXPECT_EQ(endings.Only(), TaskEnding::Done);
    EXPECT_FLOAT_EQ(none->Progress(), 1.0f);
}

// Done handlers run before the state changes to Done. A handler must therefore use the ending it
// is given, as State still reads Started there.
TEST_F(CompositeTaskTest, SerializedTasksTakeAFrameEachAndReadStartedInTheirHandlers) {
    auto serial = factory->Serialize({factory->NullTask(), factory->NullTask()});
    TaskState seen = TaskState::Ready;
    Endings endings;
    serial->SubscribeDone([&](TaskEnding) { seen = serial->State(); });
    const int start = engine::Time::frameCount();
    serial->Start(endings.Handler(), -1);
    StepFrames(4);
    ASSERT_EQ(endings.Only(), TaskEnding::Done);
    EXPECT_EQ(endings.entries[0].frame - start, 2);
    EXPECT_EQ(seen, TaskState::Started);
    EXPECT_EQ(serial->State(), TaskState::Done);
}

TEST_F(CompositeTaskTest, SerializedCancelReachesTheRunningSubtaskAndStopsTheRest) {
    // A yield count of -1 never ends by itself, so only the cancel can finish this subtask.
    auto first = factory->FromEnumerableAction(engine::RoutineFactory([] { return Steps(-1, nullptr); }));
    auto second = factory->NullTask();
    auto serial = factory->Serialize({first, second});
    Endings endings;
    serial->Start(endings.Handler(), -1);
    StepFrames(2);
    serial->Cancel();
    StepFrames(3);
    EXPECT_EQ(endings.Only(), TaskEnding::Cancelled);
    EXPECT_EQ(first->State(), TaskState::Done); // cancelled too
    EXPECT_EQ(second->State(), TaskState::Ready);
}

// One waiter setup and the frame, counted from Start, in which it should end.
struct WaiterCase {
    float seconds;
    int frames;
    int endFrame; // -1: inside Start
};

class WaiterTest : public testsupport::TaskFixture, public ::testing::WithParamInterface<WaiterCase> {};

TEST_P(WaiterTest, EndsAfterItsSecondsThenItsFramesAndIgnoresCancel) {
    const WaiterCase c = GetParam();
    auto waiter = factory->GetWaiter(c.seconds, c.frames);
    Endings endings;
    const int start = engine::Time::frameCount();
    // The zero timeout has no effect on a waiter: the cases with a wait still end Done, while an
    // operation task started with 0 ends in Timeout.
    waiter->Start(endings.Handler(), 0.0f);
    // Where the waiter already ended inside Start, this also shows that a late cancel adds no
    // second ending.
    waiter->Cancel();
    if (c.endFrame < 0) {
        EXPECT_EQ(endings.Only(), TaskEnding::Done);
        return;
    }
    EXPECT_TRUE(endings.entries.empty());
    StepFrames(8, 0.25f);
    ASSERT_EQ(endings.Only(), TaskEnding::Done);
    EXPECT_EQ(endings.entries[0].frame - start, c.endFrame);
}

// At 0.25 seconds a frame, 0.5 seconds take 2 frames, and one extra frame makes 3. The 8 frames
// stepped by the test outlast the longest case.
INSTANTIATE_TEST_SUITE_P(Waits, WaiterTest,
                         ::testing::Values(WaiterCase{0.0f, 0, -1}, WaiterCase{0.0f, 2, 2},
                                           WaiterCase{0.5f, 0, 2}, WaiterCase{0.5f, 1, 3}));

// Handle finishes the wait inside the call, with no frames stepped despite 1 second and 3 frames.
// Unlike the queue's HandleAll, it does notify the done handlers.
TEST_F(CompositeTaskTest, WaiterHandleReportsDoneOnce) {
    auto waiter = factory->GetWaiter(1.0f, 3);
    Endings endings;
    waiter->SubscribeDone(endings.Handler());
    EXPECT_EQ(waiter->Handle(), TaskEnding::Done);
    EXPECT_EQ(endings.Only(), TaskEnding::Done);
}

// Lets a test choose the moment at which the operation finishes.
class ManualOperation : public engine::AsyncOperation {
public:
    void Complete() { Finish(); }
};

TEST_F(CompositeTaskTest, OperationTaskWithTimeoutZeroEndsTimeoutOnce) {
    auto op = std::make_shared<ManualOperation>();
    auto task = factory->FromAsyncOperation(op);
    Endings endings;
    task->Start(endings.Handler(), 0.0f);
    EXPECT_EQ(endings.Only(), TaskEnding::Timeout);
    // The operation finishes after its task has timed out; the extra frames give a second ending
    // the chance to show up.
    op->Complete();
    StepFrames(3);
    EXPECT_EQ(endings.entries.size(), 1u);
}

TEST_F(CompositeTaskTest, OperationTaskEndsTheFrameAfterItsOperation) {
    auto op = std::make_shared<ManualOperation>();
    int made = 0;
    auto task = factory->FromAsyncOperation([&]() -> engine::AsyncOperationPtr {
        ++made;
        return op;
    });
    Endings endings;
    task->Start(endings.Handler(), -1);
    StepFrames(2);
    EXPECT_TRUE(endings.entries.empty());
    op->Complete();
    StepFrames(1);
    EXPECT_EQ(endings.Only(), TaskEnding::Done);
    // The operation is made once and kept, not requested again in each frame the task waits.
    EXPECT_EQ(made, 1);
}

TEST_F(CompositeTaskTest, WaitWithZeroTimeoutEndsInItsFirstStep) {
    auto pending = factory->FromPredicate([] { return false; }, "");
    EXPECT_TRUE(factory->Wait(pending, 0.0f).IsFinished());
    // Without a timeout argument the wait stays open as long as the task has not ended.
    EXPECT_FALSE(factory->Wait(pending).IsFinished());
    EXPECT_EQ(pending->State(), TaskState::Ready); // Wait does not start it
}

TEST_F(CompositeTaskTest, StartWaitStartsTheTaskAndEndsTheFrameAfterIt) {
    auto steps = std::make_shared<int>(0);
    auto task = factory->FromEnumerableAction(engine::RoutineFactory([steps] { return Steps(1, steps); }));
    engine::Coroutine waiter = factory->StartWait(task);
    // The first step runs inside StartWait. The second, one frame later, ends the task, and the
    // waiter notices in the frame after that.
    EXPECT_EQ(*steps, 1);
    StepFrames(1);
    EXPECT_EQ(task->State(), TaskState::Done);
    EXPECT_FALSE(waiter.IsFinished());
    StepFrames(1);
    EXPECT_TRUE(waiter.IsFinished());
}

TEST_F(CompositeTaskTest, StartCoroutineWithoutAFactoryFailsTheAssertion) {
    EXPECT_THROW(factory->StartCoroutine(engine::RoutineFactory{}), AssertionException);
    EXPECT_EQ(ErrorsContaining("serialAction parameter cannot be null!"), 1);
}

TEST_F(CompositeTaskTest, ConcatWaitsForBothRoutines) {
    engine::Coroutine a = factory->StartCoroutine(engine::RoutineFactory([] { return Steps(1, nullptr); }));
    engine::Coroutine b = factory->StartCoroutine(engine::RoutineFactory([] { return Steps(3, nullptr); }));
    engine::Coroutine both = factory->Concat(a, b);
    // After two frames "a" is over but "b" still has a step to go, which tells waiting for both
    // apart from waiting for either. "b" ends in frame 3, and the fourth frame lets the combined
    // routine see it.
    StepFrames(2);
    EXPECT_TRUE(a.IsFinished());
    EXPECT_FALSE(both.IsFinished());
    StepFrames(2);
    EXPECT_TRUE(b.IsFinished());
    EXPECT_TRUE(both.IsFinished());
}

} // namespace
} // namespace fw
