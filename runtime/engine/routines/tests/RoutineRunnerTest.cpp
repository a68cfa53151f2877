/*
 * Drives the runner through a small frame loop that notes the frame number and phase, and checks
 * when routines resume, in what order their frames are destroyed and what is logged. The helper
 * routines record a stamp or push lines to a log, and Guard objects add a line starting with ~
 * when a frame is destroyed. Several tests compare the whole log, so extra steps or a changed
 * order fail as well. Logs are declared before the loop because the runner's destructor still
 * unwinds frames that write to them.
 */
#include "runtime/engine/routines/RoutineRunner.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/ObjectRegistry.h"

#include "runtime/engine/routines/tests/RoutineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::CapturedLog;
using testing::Guard;
using testing::LogCapture;

// Where the frame loop is when something happens.
enum class At { Between, Fixed, Update, Routines, EndOfFrame };

// Equality lets EXPECT_EQ compare whole stamps, frame and phase together.
struct Stamp {
    int frame = 0;
    At at = At::Between;
    bool operator==(const Stamp&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Stamp& s) {
    // Indexed by the value of At, so the order must follow the enumerators.
    static const char* names[] = {"between", "fixed", "update", "routines", "end of frame"};
    return os << "frame " << s.frame << " " << names[static_cast<int>(s.at)];
}

// The engine's frame reduced to what the runner sees: one fixed step, the behaviours' Update
// (onUpdate), the routine phase, the end of frame. Time advances by dt, scaled by timeScale.
struct FrameLoop {
    RoutineRunner runner;
    int frame = 0;
    At at = At::Between;
    // 0.25 and its sums here are exact in binary, so a deadline of 0.5 is met exactly at frame 2
    // and not one frame late through rounding.
    double dt = 0.25;
    double timeScale = 1.0;
    double scaled = 0.0;
    double real = 0.0;
    std::function<void()> onUpdate;

    Stamp Now() const { return {frame, at}; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // frame and the times move on before BeginFrame, so a stamp taken in any phase carries
            // the number of the frame being run.
            ++frame;
            scaled += dt * timeScale;
            real += dt;
            runner.BeginFrame(scaled, real);
            at = At::Fixed;
            runner.RunFixedStep();
            at = At::Update;
            if (onUpdate) {
                onUpdate();
            }
            at = At::Routines;
            runner.RunUpdate(scaled, real);
            at = At::EndOfFrame;
            runner.RunEndOfFrame();
            at = At::Between;
        }
    }
};

// Takes the wait by value so that it lives in the coroutine's frame; loop and resumed are only
// referred to and must outlive the routine's last step.
Routine WaitOnce(FrameLoop& loop, YieldValue wait, std::optional<Stamp>* resumed) {
    co_yield std::move(wait);
    *resumed = loop.Now();
}

Routine NullYields(int n, std::vector<std::string>* log, std::string name) {
    // Created in the first step, so a routine that was never stepped leaves no ~ line.
    Guard g{log, name};
    for (int i = 1; i <= n; ++i) {
        co_yield nullptr;
        log->push_back(name + std::to_string(i));
    }
}

Routine Yield(YieldValue v) {
    co_yield std::move(v);
}

class Countdown : public CustomYieldInstruction {
public:
    explicit Countdown(int polls) : left_(polls) {}
    // With 2 polls: true at the yield (left_ goes to 1), true in frame 1 (to 0), false in frame 2.
    // The runner copies the shared pointer, so the polls count down one object.
    bool keepWaiting() override { return left_-- > 0; }

private:
    int left_;
};

class ManualOperation : public AsyncOperation {
public:
    void Complete() { Finish(); }
};

struct WaitCase {
    const char* name;
    std::function<YieldValue(FrameLoop&)> arrange; // makes the wait; may install loop hooks
    std::optional<Stamp> resumes;                  // nullopt: not within eight frames
};

// Each row gets a fresh loop, and WaitOnce stamps the moment it goes on after the wait. A stamp of
// frame 0, between frames, means the yield did not suspend.
TEST(RoutineRunner, ResumesEachKindOfWaitOnItsFrameAndPhase) {
    const std::vector<WaitCase> cases = {
        {"null", [](FrameLoop&) { return YieldValue(nullptr); }, Stamp{1, At::Routines}},
        {"zero seconds", [](FrameLoop&) { return YieldValue(WaitForSeconds{0.0f}); }, Stamp{1, At::Routines}},
        {"seconds", [](FrameLoop&) { return YieldValue(WaitForSeconds{0.5f}); }, Stamp{2, At::Routines}},
        {"seconds at time scale 0",
         [](FrameLoop& l) {
             // Scaled time stays at 0, so the deadline of 0.5 is out of reach however many frames
             // run.
             l.timeScale = 0.0;
             return YieldValue(WaitForSeconds{0.5f});
         },
         std::nullopt},
        {"real seconds at time scale 0",
         [](FrameLoop& l) {
             // Real time ignores the scale: 0.25 in frame 1, 0.5 in frame 2, which meets the
             // deadline.
             l.timeScale = 0.0;
             return YieldValue(WaitForSecondsRealtime{0.5f});
         },
         Stamp{2, At::Routines}},
        {"zero real seconds", [](FrameLoop&) { return YieldValue(WaitForSecondsRealtime{0.0f}); },
         Stamp{1, At::Routines}},
        {"seconds measured from the yield",
         [](FrameLoop&) {
             // WaitOnce goes on in the step that ends this nested routine, so its stamp shows when
             // the inner wait was over.
             return YieldValue(std::make_shared<Routine>([]() -> Routine {
                 co_yield nullptr;              // resumed at frame 1, time 0.25
                 co_yield WaitForSeconds{0.5f}; // so due at 0.75: frame 3
             }()));
         },
         Stamp{3, At::Routines}},
        {"end of frame", [](FrameLoop&) { return YieldValue(WaitForEndOfFrame{}); },
         Stamp{1, At::EndOfFrame}},
        {"fixed update", [](FrameLoop&) { return YieldValue(WaitForFixedUpdate{}); }, Stamp{1, At::Fixed}},
        {"until, already true", [](FrameLoop&) { return YieldValue(WaitUntil{[] { return true; }}); },
         Stamp{0, At::Between}},
        {"until, true from frame 3",
         [](FrameLoop& l) { return YieldValue(WaitUntil{[&l] { return l.frame >= 3; }}); },
         Stamp{3, At::Routines}},
        {"while, already false", [](FrameLoop&) { return YieldValue(WaitWhile{[] { return false; }}); },
         Stamp{0, At::Between}},
        {"while, false from frame 2",
         [](FrameLoop& l) { return YieldValue(WaitWhile{[&l] { return l.frame < 2; }}); },
         Stamp{2, At::Routines}},
        {"operation done in frame 2's update",
         [](FrameLoop& l) {
             auto op = std::make_shared<ManualOperation>();
             l.onUpdate = [&l, op] {
                 // Completed before that frame's routine phase, so the waiter goes on in frame 2
                 // itself.
                 if (l.frame == 2) {
                     op->Complete();
                 }
             };
             return YieldValue(AsyncOperationPtr(op));
         },
         Stamp{2, At::Routines}},
        {"operation already done",
         [](FrameLoop&) {
             auto op = std::make_shared<ManualOperation>();
             // Done before the yield, yet the wait still takes one frame: operations are not
             // polled at the yield.
             op->Complete();
             return YieldValue(AsyncOperationPtr(op));
         },
         Stamp{1, At::Routines}},
        {"custom wait polled at the yield and twice more",
         [](FrameLoop&) { return YieldValue(CustomYieldInstructionPtr(std::make_shared<Countdown>(2))); },
         Stamp{2, At::Routines}},
        {"handle of a finished routine",
         [](FrameLoop& l) { return YieldValue(l.runner.Start({}, Routine{})); }, Stamp{0, At::Between}},
        {"handle of a routine that ends in frame 2",
         [](FrameLoop& l) {
             // Started by arrange, so the target comes before its waiter. It yields at frame 0 and
             // frame 1 and ends in frame 2, where the waiter follows in the same phase.
             return YieldValue(l.runner.Start({}, []() -> Routine {
                 co_yield nullptr;
                 co_yield nullptr;
             }()));
         },
         Stamp{2, At::Routines}},
        {"nested routine ending at the end of frame 1",
         [](FrameLoop&) { return YieldValue(std::make_shared<Routine>(Yield(WaitForEndOfFrame{}))); },
         Stamp{1, At::EndOfFrame}},
        {"nested routine without yields",
         [](FrameLoop&) { return YieldValue(std::make_shared<Routine>([]() -> Routine { co_return; }())); },
         Stamp{0, At::Between}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Stamp> resumed;
        FrameLoop loop;
        // Called before Start, since a row may change the time scale, set a hook or start the
        // target.
        YieldValue wait = c.arrange(loop);
        Coroutine h = loop.runner.Start({}, WaitOnce(loop, std::move(wait), &resumed), c.name);
        for (int i = 0; i < 8 && !h.IsFinished(); ++i) {
            loop.Step();
        }
        EXPECT_EQ(resumed, c.resumes);
        EXPECT_EQ(h.IsFinished(), c.resumes.has_value());
    }
}

// The start moment sets the count: from between frames the later steps fall in frames 1 to 3, from
// the Update of frame 1 in frames 2 to 4, as the routine phase of frame 1 skips a routine that
// yielded in that frame.
TEST(RoutineRunner, NNullYieldsTakeNFramesFromBetweenFramesAndFromUpdate) {
    for (bool startInUpdate : {false, true}) {
        SCOPED_TRACE(startInUpdate ? "started in update" : "started between frames");
        std::vector<std::string> log;
        FrameLoop loop;
        Coroutine h;
        if (startInUpdate) {
            loop.onUpdate = [&] {
                if (loop.frame == 1) {
                    h = loop.runner.Start({}, NullYields(3, &log, "a"));
                }
            };
            loop.Step(); // frame 1 starts it
        } else {
            h = loop.runner.Start({}, NullYields(3, &log, "a"));
        }
        const int started = loop.frame;
        loop.Step(2);
        EXPECT_FALSE(h.IsFinished());
        EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2"}));
        loop.Step();
        EXPECT_TRUE(h.IsFinished()) << "three yields end three frames after the start, frame " << started;
        EXPECT_EQ(loop.runner.ActiveCount(), 0u);
    }
}

TEST(RoutineRunner, FirstStepRunsInsideStartAndAFinishedRoutineGivesAFinishedHandle) {
    std::vector<std::string> log;
    FrameLoop loop;
    Coroutine done = loop.runner.Start({}, NullYields(0, &log, "quick"), "quick");
    EXPECT_TRUE(done);
    EXPECT_TRUE(done.IsFinished());
    EXPECT_EQ(done.Name(), "quick");
    // The frame is already destroyed when Start returns, not at some later phase.
    EXPECT_EQ(log, (std::vector<std::string>{"~quick"}));
    Coroutine running = loop.runner.Start({}, NullYields(1, &log, "slow"));
    EXPECT_FALSE(running.IsFinished());
    EXPECT_NE(running, done);
    EXPECT_EQ(loop.runner.ActiveCount(), 1u);
    // A default handle counts as finished, so yielding one does not suspend.
    EXPECT_TRUE(Coroutine().IsFinished());
    EXPECT_EQ(Coroutine().Id(), 0u);
}

void Mark(std::vector<std::string>* log, const FrameLoop* loop, int depth, const char* what) {
    log->push_back("L" + std::to_string(depth) + " " + what + " @" + std::to_string(loop->frame) +
                   (loop->at == At::EndOfFrame ? "e" : ""));
}

Routine Level(std::vector<std::string>* log, FrameLoop* loop, int depth) {
    Mark(log, loop, depth, "begin");
    if (depth < 3) {
        // Runs the whole child, its own children included, before the next line; the yield of null
        // after it puts the parent's end one frame later.
        co_yield Level(log, loop, depth + 1);
        Mark(log, loop, depth, "child done");
        co_yield nullptr;
    } else {
        co_yield nullptr;
        co_yield WaitForEndOfFrame{};
    }
    Mark(log, loop, depth, "end");
}

// Frame 1 resumes level 3 in the routine phase, which then waits for the end of frame and ends
// there. Level 2 goes on at once and yields null until frame 2, where its end lets level 1 go on;
// level 1 yields null until frame 3.
TEST(RoutineRunner, NestedRoutinesThreeDeepRunTheirFirstStepsAtTheYieldAndParentsGoOnAtTheChildsEnd) {
    std::vector<std::string> log;
    FrameLoop loop;
    Coroutine h = loop.runner.Start({}, Level(&log, &loop, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"L1 begin @0", "L2 begin @0", "L3 begin @0"}));
    loop.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"L1 begin @0", "L2 begin @0", "L3 begin @0", "L3 end @1e",
                                             "L2 child done @1e", // same step as the child's end
                                             "L2 end @2", "L1 child done @2", "L1 end @3"}));
    EXPECT_TRUE(h.IsFinished());
}

Routine WaitHandle(Coroutine target, std::optional<Stamp>* resumed, FrameLoop* loop) {
    co_yield target;
    *resumed = loop->Now();
}

TEST(RoutineRunner, HandleWaitersGoOnInThePhaseTheTargetEndsAlsoWhenStartedBeforeIt) {
    std::optional<Stamp> resumed;
    FrameLoop loop;
    // The waiter comes first in start order; it starts its target itself.
    loop.runner.Start({}, [](FrameLoop* l, std::optional<Stamp>* out) -> Routine {
        // The lambda around this takes what it needs as parameters, not captures: captures live in
        // the temporary lambda object, while parameters are copied into the coroutine's frame.
        Coroutine target = l->runner.Start({}, []() -> Routine {
            co_yield nullptr;
            co_yield WaitForEndOfFrame{};
        }());
        co_yield target;
        *out = l->Now();
    }(&loop, &resumed));
    loop.Step(2);
    // The target ends in the end-of-frame phase of frame 1, after the phase's loop has passed the
    // waiter, so ResumeHandleWaiters has to pick it up.
    EXPECT_EQ(resumed, (Stamp{1, At::EndOfFrame}));
}

TEST(RoutineRunner, StoppingARoutineEndsTheWaitOnItsHandle) {
    std::vector<std::string> log;
    FrameLoop loop;
    Coroutine target = loop.runner.Start({}, NullYields(100, &log, "t"));
    std::optional<Stamp> resumed;
    loop.runner.Start({}, WaitHandle(target, &resumed, &loop));
    loop.Step();
    // Called between frames, so no phase is there to wake the waiter; the next RunUpdate finds the
    // handle finished, hence frame 2 below.
    loop.runner.Stop(target);
    EXPECT_EQ(log, (std::vector<std::string>{"t1", "~t"}));
    EXPECT_FALSE(resumed);
    loop.Step();
    EXPECT_EQ(resumed, (Stamp{2, At::Routines}));
}

struct StopCase {
    const char* name;
    std::function<void(RoutineRunner&, ObjectHandle hostA, ObjectHandle hostB, const Coroutine& first)> stop;
    std::vector<std::string> destroyed;
};

TEST(RoutineRunner, StopsByHandleByNameOnAHostByHostAndEverything) {
    ObjectRegistry registry;
    // Hosts with a non-null handle are resolved through the current registry; without one Start
    // would refuse them.
    registry.MakeCurrent();
    const ObjectHandle a = registry.Create<Object>()->handle();
    const ObjectHandle b = registry.Create<Object>()->handle();
    const std::vector<StopCase> cases = {
        {"handle",
         [](RoutineRunner& r, ObjectHandle, ObjectHandle, const Coroutine& first) { r.Stop(first); },
         {"~walk1"}},
        {"name on a host",
         [](RoutineRunner& r, ObjectHandle ha, ObjectHandle, const Coroutine&) { r.Stop(ha, "walk"); },
         {"~walk1", "~walk2"}},
        {"empty name",
         [](RoutineRunner& r, ObjectHandle ha, ObjectHandle, const Coroutine&) { r.Stop(ha, ""); },
         {}},
        {"all of a host",
         [](RoutineRunner& r, ObjectHandle ha, ObjectHandle, const Coroutine&) { r.StopAll(ha); },
         {"~walk1", "~walk2", "~run"}},
        {"everything",
         [](RoutineRunner& r, ObjectHandle, ObjectHandle, const Coroutine&) { r.StopEverything(); },
         {"~walk1", "~walk2", "~run", "~walkB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        FrameLoop loop;
        Coroutine first = loop.runner.Start(a, NullYields(100, &log, "walk1"), "walk");
        loop.runner.Start(a, NullYields(100, &log, "walk2"), "walk");
        loop.runner.Start(a, NullYields(100, &log, "run"), "run");
        loop.runner.Start(b, NullYields(100, &log, "walkB"), "walk");
        loop.Step();
        // Drops the lines of the first step, so what follows comes from the stop alone.
        log.clear();
        c.stop(loop.runner, a, b, first);
        EXPECT_EQ(log, c.destroyed) << "stopped routines' frames are destroyed at once";
        EXPECT_EQ(loop.runner.ActiveCount(), 4 - c.destroyed.size());
        log.clear();
        loop.Step();
        EXPECT_EQ(log.size(), 4 - c.destroyed.size()) << "only the others take a step";
        EXPECT_EQ(loop.runner.HasRoutines(b), c.destroyed.size() < 4);
    }
}

TEST(RoutineRunner, StoppingOthersAndItselfFromInsideAStepIsSafe) {
    std::vector<std::string> log;
    FrameLoop loop;
    Coroutine self;
    Coroutine victim;
    self = loop.runner.Start(
        {}, [](FrameLoop* l, std::vector<std::string>* log, Coroutine* self, Coroutine* victim) -> Routine {
            Guard g{log, "killer"};
            // Puts the stops off to frame 1: self and victim are filled in only after their Start
            // calls have returned.
            co_yield nullptr;
            l->runner.Stop(*victim); // later in start order: never takes its step this frame
            l->runner.Stop(*self);   // the running routine stops at its next yield
            log->push_back("after stop");
            co_yield nullptr;
            log->push_back("never");
        }(&loop, &log, &self, &victim));
    victim = loop.runner.Start({}, NullYields(100, &log, "victim"));
    loop.Step();
    // The victim's frame goes inside the Stop call, as it is not running; the killer's goes when
    // its step returns, after the line it still pushes.
    EXPECT_EQ(log, (std::vector<std::string>{"~victim", "after stop", "~killer"}));
    EXPECT_TRUE(self.IsFinished());
    EXPECT_TRUE(victim.IsFinished());
    EXPECT_EQ(loop.runner.ActiveCount(), 0u);
}

TEST(RoutineRunner, HostFreedMidWaitDestroysTheFramesWithoutAnotherStep) {
    ObjectRegistry registry;
    registry.MakeCurrent();
    Object* host = registry.Create<Object>();
    const ObjectHandle handle = host->handle();
    std::vector<std::string> log;
    FrameLoop loop;
    // A parent waiting inside a nested child: both frames go.
    Coroutine h = loop.runner.Start(handle, [](std::vector<std::string>* log) -> Routine {
        Guard g{log, "parent"};
        co_yield [](std::vector<std::string>* log) -> Routine {
            Guard g{log, "child"};
            co_yield WaitForSeconds{10.0f};
            log->push_back("child resumed");
        }(log);
        log->push_back("parent resumed");
    }(&log));
    loop.Step();
    // The runner is not told; it finds the host gone in the next phase, here the fixed step of
    // frame 2.
    registry.Free(handle);
    EXPECT_TRUE(log.empty());
    loop.Step();
    // The child's frame is destroyed before its parent's, and the absence of a resumed line shows
    // that neither took a step.
    EXPECT_EQ(log, (std::vector<std::string>{"~child", "~parent"}));
    EXPECT_TRUE(h.IsFinished());
    EXPECT_EQ(loop.runner.ActiveCount(), 0u);
}

TEST(RoutineRunner, StartOnAFreedHostRunsNothingAndLogs) {
    LogCapture capture;
    ObjectRegistry registry;
    registry.MakeCurrent();
    const ObjectHandle handle = registry.Create<Object>()->handle();
    registry.Free(handle);
    std::vector<std::string> log;
    RoutineRunner runner;
    Coroutine h = runner.Start(handle, NullYields(1, &log, "a"), "orphan");
    EXPECT_TRUE(h.IsFinished());
    EXPECT_TRUE(log.empty()) << "never stepped";
    EXPECT_EQ(runner.ActiveCount(), 0u);
    ASSERT_EQ(capture.log->lines.size(), 1u);
    EXPECT_NE(capture.log->lines[0].second.find("'orphan'"), std::string::npos);
}

TEST(RoutineRunner, AnExceptionInAStepIsLoggedAndStopsThatRoutineOnly) {
    struct Case {
        const char* name;
        std::function<Routine()> make;
    };
    const std::vector<Case> cases = {
        {"first step, inside Start",
         []() -> Routine {
             throw std::runtime_error("bad");
             // Makes the lambda a coroutine, so the throw happens in the first step and not in the
             // call to make.
             co_return;
         }},
        {"later step",
         []() -> Routine {
             co_yield nullptr;
             throw std::runtime_error("bad");
         }},
        {"predicate polled by the runner",
         []() -> Routine {
             int polls = 0;
             co_yield WaitUntil{[polls]() mutable {
                 // The first poll is at the yield and returns false; the second is in frame 1 and
                 // throws from the readiness test in RunPhase, not from a step. The count carries
                 // over because the wait is copied after the first poll.
                 if (++polls > 1) {
                     throw std::runtime_error("bad");
                 }
                 return false;
             }};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        std::vector<std::string> log;
        FrameLoop loop;
        Coroutine broken = loop.runner.Start({}, c.make(), "broken");
        Coroutine other = loop.runner.Start({}, NullYields(3, &log, "other"));
        loop.Step(2);
        EXPECT_TRUE(broken.IsFinished());
        EXPECT_FALSE(other.IsFinished());
        EXPECT_EQ(log, (std::vector<std::string>{"other1", "other2"}));
        // Two lines after two frames: the exception, then the error naming the routine. More would
        // mean it was stepped or logged again.
        ASSERT_EQ(capture.log->lines.size(), 2u);
        EXPECT_EQ(capture.log->lines[0], (std::pair<LogType, std::string>{LogType::Exception, "bad"}));
        EXPECT_EQ(capture.log->lines[1].first, LogType::Error);
        EXPECT_NE(capture.log->lines[1].second.find("'broken'"), std::string::npos);
    }
}

// Each row resumes the starter in a phase of frame 1 and starts a routine there that waits for the
// same phase. It is not among the ids the phase had copied, so its turn comes in frame 2.
TEST(RoutineRunner, ARoutineStartedDuringAPhaseIsNotResumedByThatPhase) {
    struct Case {
        const char* name;
        YieldValue first;  // what the starter waits for before it starts the other routine
        YieldValue second; // what the started routine yields
        Stamp resumes;
    };
    const std::vector<Case> cases = {
        {"end of frame", WaitForEndOfFrame{}, WaitForEndOfFrame{}, {2, At::EndOfFrame}},
        {"fixed step", WaitForFixedUpdate{}, WaitForFixedUpdate{}, {2, At::Fixed}},
        {"routine phase", nullptr, nullptr, {2, At::Routines}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Stamp> resumed;
        FrameLoop loop;
        loop.runner.Start(
            {}, [](FrameLoop* l, YieldValue first, YieldValue second, std::optional<Stamp>* out) -> Routine {
                co_yield first;
                l->runner.Start({}, WaitOnce(*l, second, out));
            }(&loop, c.first, c.second, &resumed));
        loop.Step(3);
        EXPECT_EQ(resumed, c.resumes);
    }
}

TEST(RoutineRunner, AStepThatNeverSuspendsIsStoppedWithAnError) {
    LogCapture capture;
    RoutineRunner runner;
    Coroutine h = runner.Start({}, []() -> Routine {
        for (;;) {
            // The predicate is satisfied at the yield, so the loop in Resume goes round without
            // suspending until kMaxContinuations; all of it happens inside Start, so no frame loop
            // is needed.
            co_yield WaitUntil{[] { return true; }};
        }
    }());
    EXPECT_TRUE(h.IsFinished());
    ASSERT_EQ(capture.log->lines.size(), 1u);
    EXPECT_EQ(capture.log->lines[0].first, LogType::Error);
}

} // namespace
} // namespace engine
