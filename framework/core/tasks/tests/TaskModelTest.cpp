/*
 * Tests the parts that tasks are built from: state helpers, the retainer, events, progress,
 * controller tasks, enumerable actions and the shared factory instance. The action tests advance
 * routines by hand and count the advances, including the last one, which returns false. The task
 * tests use the fixture's factory, where Start makes the first advance and StepFrames the later
 * ones.
 */
#include "framework/core/tasks/ControllerTask.h"
#include "framework/core/tasks/EnumerableAction.h"
#include "framework/core/tasks/Progress.h"
#include "framework/core/tasks/Retainer.h"
#include "framework/core/tasks/tests/TaskTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace fw {
namespace {

using testsupport::Endings;

TEST(TaskStateTest, TestFunctions) {
    struct Case {
        TaskState state;
        bool running, done;
    };
    for (const Case c : {Case{TaskState::Ready, false, false}, Case{TaskState::Started, true, false},
                         Case{TaskState::Paused, true, false}, Case{TaskState::Done, false, true}}) {
        EXPECT_EQ(TaskStateExtensions::IsRunning(c.state), c.running) << ToString(c.state);
        EXPECT_EQ(TaskStateExtensions::IsDone(c.state), c.done) << ToString(c.state);
    }
    for (TaskEnding e : {TaskEnding::Cancelled, TaskEnding::Timeout, TaskEnding::Exception}) {
        EXPECT_FALSE(TaskEndingExtensions::IsOk(e)) << ToString(e);
    }
    EXPECT_TRUE(TaskEndingExtensions::IsOk(TaskEnding::Done));
}

TEST(RetainerTest, KeepsEachObjectOnceForItsLifetime) {
    std::weak_ptr<int> watched;
    {
        Retainer<int> retainer;
        auto value = std::make_shared<int>(3);
        watched = value;
        retainer.Retain(value);
        retainer.Retain(value);
        // The same object under another static type must still be recognised as the one already
        // kept.
        retainer.Retain(std::shared_ptr<const void>(value));
        EXPECT_EQ(retainer.Count(), 1u);
        // From here the retainer holds the only strong reference, so the weak pointer shows that
        // it keeps the object now and lets go of it at the end of the scope.
        value.reset();
        EXPECT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());
}

// Four threads with 200 subscriptions each give 800. If two threads could overwrite each other's
// change to the handler list, the count would come out lower.
TEST(AtomicEventTest, SubscriptionsMadeFromManyThreadsAreAllKept) {
    AtomicEvent<int> event;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                event.Subscribe([](int) {});
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(event.Count(), 800u);
}

// Lets a test move an operation's progress by hand.
class ProgressOperation : public engine::AsyncOperation {
public:
    void Set(float p) { SetProgress(p); }
};

// The progress object is made before Set is called, so one that copied the value at creation would
// still read 0 at the second check.
TEST(ProgressTest, ReadsTheOperationAtEachRead) {
    auto op = std::make_shared<ProgressOperation>();
    auto progress = Progress::FromAsyncOperation(op);
    EXPECT_FLOAT_EQ(progress->Progress(), 0.0f);
    op->Set(0.4f);
    EXPECT_FLOAT_EQ(progress->Progress(), 0.4f);
}

// A controller task over a routine given by the test; it can end itself with an ending.
class ScriptedTask : public ControllerTask {
public:
    // Without an ownEnding the routine simply runs out and the task ends as Done. With one, the
    // routine reports that ending itself as its last act.
    ScriptedTask(ITaskFactory* factory, int yields, std::optional<TaskEnding> ownEnding)
        : ControllerTask(factory), yields_(yields), ownEnding_(ownEnding) {}
    void Cancel() override {}
    using BaseTask::Cancel;
    using BaseTask::InvokeDone;
    int runs = 0;

protected:
    engine::Routine Controller() override {
        ++runs;
        for (int i = 0; i < yields_; ++i) {
            co_yield nullptr;
        }
        if (ownEnding_) {
            // Ends the task while its routine is still running; the Done that would follow from
            // the routine's end is then dropped, as the task is already over.
            InvokeDone(*ownEnding_);
        }
    }

private:
    int yields_;
    std::optional<TaskEnding> ownEnding_;
};

class ControllerTaskTest : public testsupport::TaskFixture {};

// With no yields the routine ends inside Start, so the handler has fired before Start returns.
// With two yields Start comes back with the task still running, and the second frame ends it.
TEST_F(ControllerTaskTest, StartReturnsStartedOrAlreadyDone) {
    auto quick = std::make_shared<ScriptedTask>(factory, 0, std::nullopt);
    Endings endings;
    int starting = 0;
    quick->SubscribeStarting([&] { ++starting; });
    quick->Start(endings.Handler(), -1);
    EXPECT_EQ(quick->State(), TaskState::Done);
    EXPECT_EQ(endings.Only(), TaskEnding::Done);
    EXPECT_EQ(starting, 1);

    auto slow = std::make_shared<ScriptedTask>(factory, 2, std::nullopt);
    slow->Start(-1);
    EXPECT_EQ(slow->State(), TaskState::Started);
    StepFrames(2);
    EXPECT_EQ(slow->State(), TaskState::Done);
}

// Handlers are not cleared between runs: the first one receives both endings and the second one
// only that of the later run. Passing a handler again on a restart would therefore make it fire
// twice.
TEST_F(ControllerTaskTest, SecondRunReportsToTheHandlersOfBothRuns) {
    auto task = std::make_shared<ScriptedTask>(factory, 1, std::nullopt);
    Endings a, b;
    task->Start(a.Handler(), -1);
    StepFrames(1);
    ASSERT_EQ(a.entries.size(), 1u);
    task->Start(b.Handler(), -1);
    StepFrames(1);
    EXPECT_EQ(a.entries.size(), 2u);
    EXPECT_EQ(b.entries.size(), 1u);
    EXPECT_EQ(task->runs, 2);
}

// The routine reports Timeout in frame 1 and then runs out. The second frame leaves room for a
// wrong extra report.
TEST_F(ControllerTaskTest, OwnEndingWinsAndIsReportedOnce) {
    auto task = std::make_shared<ScriptedTask>(factory, 1, TaskEnding::Timeout);
    Endings endings;
    task->Start(endings.Handler(), -1);
    StepFrames(2);
    EXPECT_EQ(endings.Only(), TaskEnding::Timeout);
}

// The value Handle returns says only that the routine was run to its end. The real ending,
// Cancelled here, goes to the done handlers, so a caller that needs it must subscribe.
TEST_F(ControllerTaskTest, HandleReturnsDoneEvenWhenTheRoutineEndedItOtherwise) {
    auto task = std::make_shared<ScriptedTask>(factory, 3, TaskEnding::Cancelled);
    Endings endings;
    task->SubscribeDone(endings.Handler());
    EXPECT_EQ(task->Handle(), TaskEnding::Done);
    EXPECT_EQ(endings.Only(), TaskEnding::Cancelled);
    task->InvokeDone(TaskEnding::Exception); // already Done: nothing more
    EXPECT_EQ(endings.entries.size(), 1u);
}

// A controller task made with no factory argument takes the one set by set_KernelTaskFactory, and
// its routine lives and dies with that component.
TEST_F(ControllerTaskTest, TaskMadeWithoutAFactoryUsesTheKernelsFactory) {
    auto* kernelObject = engine::GameObject::Create("Kernel");
    auto* kernel = kernelObject->AddComponent<TaskFactory>();
    ControllerTask::set_KernelTaskFactory(kernel);
    class Plain : public ControllerTask {
    public:
        void Cancel() override {}
        using BaseTask::Cancel;

    protected:
        engine::Routine Controller() override { co_yield nullptr; }
    };
    auto done = std::make_shared<Plain>();
    done->Start(-1);
    StepFrames(1);
    EXPECT_EQ(done->State(), TaskState::Done);
    // The inner routine belongs to the kernel: it stops with it.
    auto stopped = std::make_shared<Plain>();
    stopped->Start(-1);
    // Immediate destruction removes the factory before the next frame, while the task still waits
    // at its only yield.
    engine::Object::DestroyImmediate(kernelObject);
    StepFrames(2);
    EXPECT_EQ(stopped->State(), TaskState::Started);
    // The setting is static and outlives the test; left in place, it would still refer to the
    // component destroyed above.
    ControllerTask::set_KernelTaskFactory(nullptr);
}

// --- Enumerable actions, advanced by hand ---

class EnumerableActionTest : public hftest::EngineFixture {
protected:
    // Advances until the routine ends; returns the number of advances, the last included.
    static int AdvanceToEnd(engine::Routine r, int limit = 50) {
        int n = 0;
        // The limit turns a routine that never ends into a wrong count instead of a hang.
        while (n < limit) {
            ++n;
            if (!r.MoveNext()) {
                break;
            }
        }
        return n;
    }
    // Logs its name once per advance, so n yields leave n + 1 entries. The name is taken by value
    // because the routine outlives the call that makes it; the log is a plain pointer and must
    // outlive the routine.
    static engine::Routine Yielding(std::vector<std::string>* log, std::string name, int yields) {
        log->push_back(name);
        for (int i = 0; i < yields; ++i) {
            co_yield nullptr;
            log->push_back(name);
        }
    }
};

// The default name depends on the arguments: an estimate without a name gives the placeholder
// text, and leaving out both gives an empty name. An empty name passed explicitly is kept.
TEST_F(EnumerableActionTest, NamesOfTheBuilders) {
    auto f = engine::RoutineFactory(&EnumerableAction::NullAction);
    std::function<int()> g = [] { return 1; };
    EXPECT_EQ(EnumerableAction::Create<int>(f, g, 10)->Name(), "<unkonwn>");
    EXPECT_EQ(EnumerableAction::Create<int>(f, g, 10, "")->Name(), "");
    EXPECT_EQ(EnumerableAction::Create<int>(f, g)->Name(), "");
    EXPECT_EQ(EnumerableAction::Null()->Name(), "NullAction");
    EXPECT_EQ(AdvanceToEnd(EnumerableAction::Null()->Run()), 1);
}

// The estimate is the advances made over the advances expected, with no upper bound: 5 of 1 gives
// 5 and 1 of 4 gives 0.25. With no expected count given, even 1000 advances read as almost
// nothing, and an expected count of 0 gives 1 instead of a division by zero.
TEST_F(EnumerableActionTest, ProgressEstimates) {
    auto f = engine::RoutineFactory(&EnumerableAction::NullAction);
    EXPECT_FLOAT_EQ(EnumerableAction::Create(f, 1, "")->EstimateProgress(5), 5.0f);
    EXPECT_FLOAT_EQ(EnumerableAction::Create(f, 4, "")->EstimateProgress(1), 0.25f);
    EXPECT_LT(EnumerableAction::Create(f)->EstimateProgress(1000), 1e-6f);
    EXPECT_FLOAT_EQ(EnumerableAction::Create(f, 0, "")->EstimateProgress(3), 1.0f);
}

// The handler passed to the first Run stays subscribed, so it also receives the value of the
// second run, which was given no handler. Each run calls the routine factory and the result
// function anew.
TEST_F(EnumerableActionTest, EveryRunMakesAFreshRoutineAndDeliversAgain) {
    int made = 0;
    int value = 0;
    auto action = EnumerableAction::Create<int>(engine::RoutineFactory([&] {
                                                    ++made;
                                                    return EnumerableAction::NullAction();
                                                }),
                                                std::function<int()>([&] { return ++value; }));
    std::vector<int> firstHandler, subscriber;
    action->SubscribeResultSet([&](const int& v) { subscriber.push_back(v); });
    AdvanceToEnd(action->Run([&](const int& v) { firstHandler.push_back(v); }));
    AdvanceToEnd(action->Run());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(firstHandler, (std::vector<int>{1, 2}));
    EXPECT_EQ(subscriber, (std::vector<int>{1, 2}));
}

// Routines in series share an advance where one ends and the next begins, so three routines of two
// steps take 4 advances, not 6. Side by side, the longest one decides, plus one advance in which
// the combined routine itself ends: three steps give 4.
TEST_F(EnumerableActionTest, CombinatorsAdvanceCounts) {
    std::vector<std::string> log;
    auto y = [&](std::string name, int yields) {
        return engine::RoutineFactory([&log, name, yields] { return Yielding(&log, name, yields); });
    };
    EXPECT_EQ(AdvanceToEnd(EnumerableAction::Serialize({y("a", 1), y("b", 1), y("c", 1)})()), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "b", "c", "c"}));
    log.clear();
    EXPECT_EQ(AdvanceToEnd(EnumerableAction::Serialize(std::vector<engine::RoutineFactory>{})()), 1);
    EXPECT_EQ(AdvanceToEnd(EnumerableAction::Concat(y("a", 0), y("b", 2))()), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b", "b"}));
    log.clear();
    // One step and three steps side by side: the first is not advanced after it finished.
    EXPECT_EQ(AdvanceToEnd(EnumerableAction::Parallelize({y("one", 0), y("three", 2)})()), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"one", "three", "three", "three"}));
    // An empty parallel set still yields once before it ends, unlike the empty series above, which
    // is over in a single advance.
    EXPECT_EQ(AdvanceToEnd(EnumerableAction::ParallelizeExpanded({})()), 2);
}

// Plain actions do not yield, so a chain of two finishes in one advance. The second chain is built
// in reverse, which is why the log ends with b, a.
TEST_F(EnumerableActionTest, CombinedActionsRunInOrder) {
    std::vector<std::string> log;
    auto a = EnumerableAction::Create([&] { log.push_back("a"); });
    auto b = EnumerableAction::Create([&] { log.push_back("b"); });
    auto both = EnumerableAction::Concat(a, b);
    EXPECT_EQ(both->Name(), "");
    EXPECT_EQ(AdvanceToEnd(both->Run()), 1);
    EXPECT_EQ(AdvanceToEnd(EnumerableAction::Serialize(std::vector<EnumerableActionPtr<>>{b, a})->Run()), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b", "a"}));
}

// There is a yield after the last action too, so two actions need a third advance to end the
// routine.
TEST_F(EnumerableActionTest, FromActionsTakesAFrameEach) {
    std::vector<int> calls;
    engine::Routine r =
        EnumerableAction::FromActions({[&] { calls.push_back(1); }, [&] { calls.push_back(2); }});
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(r.MoveNext());
}

// Each advance polls once, and the poll that returns true ends the routine in that same advance,
// so a third-time success makes 3 advances and not 4.
TEST_F(EnumerableActionTest, PredicateActionPollsUntilTrue) {
    int polls = 0;
    auto action = EnumerableAction::Create([&] { return ++polls == 3; });
    EXPECT_EQ(AdvanceToEnd(action->Run()), 3);
}

// The action's routine does not catch: what the wrapped function throws comes out of MoveNext, and
// it is up to the code that advances the routine to deal with it.
TEST_F(EnumerableActionTest, ErrorsPassToWhoeverAdvances) {
    auto action = EnumerableAction::Create([]() -> void { throw std::runtime_error("inner"); });
    engine::Routine r = action->Run();
    EXPECT_THROW(r.MoveNext(), std::runtime_error);
}

} // namespace
} // namespace fw

namespace fw {
namespace {

class FactoryInstanceTest : public testsupport::TaskFixture {};

TEST_F(FactoryInstanceTest, InstanceIsTheFirstFactoryOrAPersistentNewOne) {
    // The fixture's factory was created first in this engine.
    EXPECT_EQ(CoroutineFactory::Instance(), factory);
    // Immediate destruction matters here: with Destroy the old factory would last until the end of
    // the frame, and the next line could still find it.
    engine::Object::DestroyImmediate(host);
    CoroutineFactory* made = CoroutineFactory::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "CoroutineFactory");
    EXPECT_EQ(CoroutineFactory::Instance(), made);
}

// A plain action ends in its first step, which is made inside StartCoroutine, so the returned
// coroutine is already finished and no frame has to be stepped.
TEST_F(FactoryInstanceTest, StartCoroutineOfAnActionRunsItsRoutine) {
    int calls = 0;
    auto action = EnumerableAction::Create([&] { ++calls; });
    EXPECT_TRUE(factory->StartCoroutine(EnumerableActionPtr<>(action)).IsFinished());
    EXPECT_EQ(calls, 1);
}

// Four frames of 0.25 s make 1 s, half of the 2 s wait. Eight more bring it to 3 s, where the
// ratio of 1.5 is held at 1. The last waiter reads 1 without being started, because its 3 frames
// do not count towards progress.
TEST_F(FactoryInstanceTest, WaiterProgressFollowsRealTime) {
    auto waiter = factory->GetWaiter(2.0f, 0);
    waiter->Start(-1);
    StepFrames(4, 0.25f); // the fixture's real clock moves with the frames
    EXPECT_NEAR(waiter->Progress(), 0.5f, 1e-4f);
    StepFrames(8, 0.25f);
    EXPECT_FLOAT_EQ(waiter->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(factory->GetWaiter(0.0f, 3)->Progress(), 1.0f);
}

} // namespace
} // namespace fw
