/*
 * Checks coroutine routines at two levels: pulled by hand with MoveNext, and run to completion by
 * Drain. Small routines write step names into a shared string log, and a guard in the coroutine
 * frame adds a "~" entry when it is destroyed, so one comparison of the log proves both the order
 * of work and the moment of cleanup. The log is passed by raw pointer, so each test that uses one
 * declares it before the routines that write to it.
 */
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/routines/RoutineDrain.h"

#include "runtime/engine/core/Debug.h"

#include "runtime/engine/routines/tests/RoutineTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::CapturedLog;
using testing::Guard;
using testing::LogCapture;

// The name is taken by value because the body first runs at the first MoveNext, when a temporary
// argument of the caller is already gone; by value it lives in the coroutine frame.
Routine Steps(std::vector<std::string>* log, int n, std::string name) {
    Guard g{log, name};
    for (int i = 1; i <= n; ++i) {
        log->push_back(name + std::to_string(i));
        co_yield nullptr;
    }
}

Routine ThrowsOnSecondStep() {
    co_yield nullptr;
    throw std::runtime_error("broken step");
}

Routine YieldsChild(std::vector<std::string>* log) {
    co_yield Steps(log, 2, "c");
    log->push_back("parent");
}

TEST(Routine, IsAPullGeneratorWhoseCurrentIsTheLastYield) {
    std::vector<std::string> log;
    Routine r = Steps(&log, 2, "a");
    EXPECT_TRUE(log.empty()) << "a routine starts suspended";
    EXPECT_TRUE(r.MoveNext());
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(r.Current()));
    EXPECT_TRUE(r.MoveNext());
    EXPECT_FALSE(r.MoveNext());
    // A pull after the end stays false and runs nothing again, so "~a" appears once in the log.
    EXPECT_FALSE(r.MoveNext());
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "~a"}));

    // A nested routine is a value of the parent's Current(); pulling the parent does not run it.
    log.clear();
    Routine parent = YieldsChild(&log);
    ASSERT_TRUE(parent.MoveNext());
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<Routine>>(parent.Current()));
    // Neither "c1" nor "parent" is there: the child was never pulled, and the parent is suspended
    // at its co_yield.
    EXPECT_TRUE(log.empty());
}

struct NeverDone : CustomYieldInstruction {
    bool keepWaiting() override { return true; }
};

Routine YieldsEveryKind(Coroutine handle) {
    co_yield std::make_shared<NeverDone>();      // a custom wait by its own type
    co_yield std::make_shared<AsyncOperation>(); // an operation
    co_yield handle;
    co_yield WaitWhile{[] { return true; }};
    co_yield Routine{};
}

TEST(Routine, TypedSharedPointersAndHandlesBecomeTheirYieldKinds) {
    Routine r = YieldsEveryKind(Coroutine());
    std::vector<std::size_t> kinds;
    while (r.MoveNext()) {
        kinds.push_back(r.Current().index());
    }
    // The expected indices come from YieldValue itself, so reordering its alternatives does not
    // break the test. Only the type selects an alternative, which is why null pointers will do.
    const std::vector<std::size_t> expected = {
        YieldValue(CustomYieldInstructionPtr()).index(), YieldValue(AsyncOperationPtr()).index(),
        YieldValue(Coroutine()).index(), YieldValue(WaitWhile{}).index(),
        YieldValue(std::shared_ptr<Routine>()).index()};
    EXPECT_EQ(kinds, expected);
}

TEST(Routine, ExceptionLeavesMoveNextAndFinishesTheRoutine) {
    Routine r = ThrowsOnSecondStep();
    EXPECT_TRUE(r.MoveNext());
    EXPECT_THROW(r.MoveNext(), std::runtime_error);
    EXPECT_FALSE(r.IsRunnable());
    EXPECT_FALSE(r.MoveNext());
}

TEST(Routine, DestroyingAnUnfinishedRoutineRunsItsCleanups) {
    std::vector<std::string> log;
    {
        Routine r = Steps(&log, 5, "a");
        r.MoveNext();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "~a"}));
    log.clear();
    Routine moved = Steps(&log, 5, "b");
    moved.MoveNext();
    // The "c" routine is never pulled, so its guard is never built and it adds no entry.
    moved = Steps(&log, 5, "c"); // assignment destroys the old frame
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "~b"}));
}

// An operation that the engine can finish on demand, as a queued scene load can.
class OnDemandOperation : public AsyncOperation {
public:
    bool CompleteImmediately() override {
        ++completeCalls;
        Finish();
        return true;
    }
    int completeCalls = 0;
};

Routine UsesOperation(std::shared_ptr<OnDemandOperation> op, std::vector<std::string>* log) {
    co_yield WaitForSeconds{100.0f};
    co_yield op;
    // Reached on the pull after the operation was yielded, so the entry shows whether Drain
    // completed it in between.
    log->push_back(op->isDone() ? "done" : "not done");
    co_yield Steps(log, 2, "n");
    co_yield WaitUntil{[] { return false; }};
    log->push_back("end");
}

Routine Forever() {
    for (;;) {
        co_yield nullptr;
    }
}

TEST(Drain, RunsToTheEndIgnoringWaitsCompletingOperationsAndDrainingNestedRoutines) {
    // Declared first so that it is destroyed last; its destructor sets the log handler back to
    // null.
    LogCapture capture;
    std::vector<std::string> log;
    auto op = std::make_shared<OnDemandOperation>();
    Routine r = UsesOperation(op, &log);
    DrainResult result = Drain(r);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(op->completeCalls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"done", "n1", "n2", "~n", "end"}));
    // 5 parent steps (4 yields and the end) and 3 of the nested routine.
    EXPECT_EQ(result.steps, 8);
    EXPECT_TRUE(capture.log->lines.empty());
}

TEST(Drain, FailsWithALoggedErrorAtTheCapAndWithTheTextOfAnException) {
    LogCapture capture;
    Routine endless = Forever();
    DrainResult capped = Drain(endless, 50);
    EXPECT_FALSE(capped.ok);
    EXPECT_TRUE(capped.capReached);
    EXPECT_EQ(capped.steps, 50);
    // A fatal assertion, because the next lines index the first entry.
    ASSERT_EQ(capture.log->lines.size(), 1u);
    EXPECT_EQ(capture.log->lines[0].first, LogType::Error);
    EXPECT_NE(capture.log->lines[0].second.find("50 steps"), std::string::npos);

    Routine broken = ThrowsOnSecondStep();
    DrainResult failed = Drain(broken);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.capReached);
    EXPECT_EQ(failed.error, "broken step");
    // The exception itself is kept beside its text, so a caller can rethrow it with its type.
    EXPECT_THROW(std::rethrow_exception(failed.exception), std::runtime_error);
}

} // namespace
} // namespace engine
