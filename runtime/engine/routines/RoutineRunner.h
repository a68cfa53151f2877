#pragma once
// Runs started routines frame by frame for the engine (StartCoroutine and friends build on it).
// The engine owns one runner and calls its phase functions each frame:
//   BeginFrame(scaled, real)  at the start of the frame, after time advanced
//   RunFixedStep()            after each FixedUpdate pass: WaitForFixedUpdate waiters
//   RunUpdate(scaled, real)   after Update: next-frame waits, seconds, predicates, operations,
//                             routine handles, custom waits
//   RunEndOfFrame()           at the end of the frame: WaitForEndOfFrame waiters
//
// Frame rules:
// - Start runs the first step inside the call. Routines are resumed in start order.
// - A wait yielded in frame F is first tested in frame F+1, so n null yields take n frames, and a
//   zero-second wait or an operation already done still suspends once. A frame starts at BeginFrame:
//   a routine started in Update of frame F and yielding null resumes in F+1; one started between
//   frames resumes in the next frame. Time waits resume at the first RunUpdate whose time (scaled,
//   or real) is >= the time at the yield plus the seconds. Predicates and custom waits already
//   satisfied at the yield do not suspend. WaitForFixedUpdate / WaitForEndOfFrame resume at the next
//   fixed step / end of frame after the yield.
// - A nested routine's first step runs at the yield; when it ends, its parent continues at once, in
//   the same step (so in the same frame and phase).
// - A routine waiting on a Coroutine handle continues right after the step in which that routine
//   ended (same phase); when it ended outside a phase, at the next RunUpdate. A handle that has
//   already ended does not suspend. Stopping a routine also ends the waits on its handle.
// - A routine started or resumed during a phase is not resumed again by that phase.
// - A routine whose host no longer resolves in ObjectRegistry::Current() is destroyed (its frames'
//   destructors run) without another step. A null host (slot 0) means no host.
// - An exception escaping a step is logged (Debug::LogException and an error line naming the
//   routine) and stops that routine only. A step that continues more than kMaxContinuations times
//   without suspending (yields of finished handles or routines in a loop) is stopped with an error.
// - Stop calls are safe anywhere, also from inside a step (the running routine stops at its yield).
// Main thread only.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/engine/routines/RoutineDrain.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RoutineRunner {
public:
    static constexpr int kMaxContinuations = 100000;

    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step now and returns the handle, already finished when the routine ended in
    // that step. An empty routine or a host that does not resolve gives a finished handle (the latter
    // logs an error) and runs nothing.
    Coroutine Start(ObjectHandle host, Routine routine, std::string name = {});

    void Stop(const Coroutine& routine);
    // Stops every routine of that name on that host; an empty name stops nothing.
    void Stop(ObjectHandle host, std::string_view name);
    void StopAll(ObjectHandle host);
    void StopEverything();

    // The frame's times; waits yielded from now on measure from them. Called by the engine at the
    // start of each frame. Without it, the runner counts a new frame at the first phase call after
    // RunEndOfFrame and uses the times of the last RunUpdate.
    void BeginFrame(double scaledTime, double realtimeSinceStartup);
    void RunFixedStep();
    void RunUpdate(double scaledTime, double realtimeSinceStartup);
    void RunEndOfFrame();

    std::size_t ActiveCount() const { return entries_.size(); }
    bool HasRoutines(ObjectHandle host) const { return CountOn(host) > 0; }
    std::size_t CountOn(ObjectHandle host) const;

private:
    enum class Phase { FixedStep, Update, EndOfFrame };
    struct Entry {
        std::shared_ptr<Coroutine::State> state;
        ObjectHandle host;
        std::vector<std::shared_ptr<Routine>> stack; // [0] the started routine, back() the running child
        YieldValue wait = nullptr;
        std::uint64_t yieldFrame = 0;
        double deadline = 0.0;
        std::uint64_t resumedInPass = 0;
        bool running = false;
        bool stopRequested = false;
    };

    void RunPhase(Phase phase);
    void EnsureFrameOpen();
    bool IsReady(Entry& e, Phase phase) const;
    // Advances the entry until it waits, ends or fails; ends it when it did not wait.
    void Resume(Entry& e);
    void ResumeHandleWaiters();
    void End(std::uint64_t id);
    void LogStepException(const Entry& e, std::exception_ptr error) const;
    std::vector<std::uint64_t> Ids() const;
    Entry* Find(std::uint64_t id);

    std::map<std::uint64_t, std::unique_ptr<Entry>> entries_; // ids grow, so this is start order
    std::uint64_t frame_ = 0;
    bool frameOpen_ = false;
    std::uint64_t pass_ = 0;
    int phaseDepth_ = 0;
    std::uint64_t endedCount_ = 0;
    std::uint64_t endedSeen_ = 0;
    double scaledTime_ = 0.0;
    double realtime_ = 0.0;
    bool destroying_ = false;
};

} // namespace engine
