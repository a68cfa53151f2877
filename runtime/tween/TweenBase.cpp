/*
 * Drives one tween's clock and turns time into applied values and callbacks. Step spends the
 * delay, EnsureStarted runs Startup once, and GotoTotal moves the position and calls the virtual
 * ApplyAt; Complete, Goto and SequencedGoto feed the same GotoTotal with their own target time.
 * User callbacks may kill or move the tween in the middle of this, so jumps bump version_, Fire
 * compares it, and the stepping code stops as soon as Fire returns false.
 */
#include "runtime/tween/TweenBase.h"

#include "runtime/engine/core/Debug.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <limits>

namespace tween {

float TweenBase::Elapsed(bool includeLoops) const {
    if (includeLoops) {
        return elapsed_;
    }
    if (duration_ <= 0.0f) {
        return 0.0f;
    }
    // A finished tween has every loop counted in completedLoops_, so the subtraction below would
    // give 0 instead of a full loop.
    if (complete_) {
        return duration_;
    }
    // With a duration of 2, 5 seconds played and 2 loops completed, this gives 1.
    return elapsed_ - static_cast<float>(completedLoops_) * duration_;
}

float TweenBase::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return duration_;
    }
    if (loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return duration_ * static_cast<float>(loops < 1 ? 1 : loops);
}

std::string TweenBase::Describe() const {
    return fmt::format("{} (id \"{}\", target {}, duration {})", IsSequence() ? "Sequence" : "Tweener",
                       id.ToString(), target, duration_);
}

float TweenBase::Progress(float position, int loopIndex) const {
    // Odd loops of a yoyo run backwards: with a duration of 2, position 0.5 of loop 1 becomes
    // local 1.5 and t 0.75.
    bool reversed = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    if (duration_ <= 0.0f) {
        return reversed ? 0.0f : 1.0f;
    }
    float local = reversed ? duration_ - position : position;
    float t = local / duration_;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    Ease e = ease == Ease::Unset ? defaultEase_ : ease;
    if (e == Ease::Custom) {
        if (easeCurve && easeCurve->length() > 0) {
            // The curve's own time range is stretched over the loop: with the last key at time 2,
            // t 0.5 samples the curve at 1.
            float last = easeCurve->keys().back().time;
            return easeCurve->Evaluate(last > 0.0f ? t * last : t);
        }
        if (easeFunction) {
            return easeFunction(t);
        }
        return t;
    }
    return Evaluate(e, t, overshootOrAmplitude, period);
}

bool TweenBase::Fire(const TweenCallback& callback) {
    if (!callback) {
        return active_;
    }
    // Comparing versions catches a callback that restarted or moved the tween, which leaves
    // active_ true. Pause does not bump the version, so a step paused by its own callback still
    // finishes.
    std::uint32_t before = version_;
    // A copy, so a callback may replace or clear itself while it runs.
    TweenCallback run = callback;
    try {
        run();
    } catch (const std::exception& e) {
        // An exception from a callback is logged and swallowed here; the tween goes on, unlike
        // after a failure in Startup or ApplyAt.
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogException(std::runtime_error("Tween callback threw a non-standard exception: " + Describe()));
    }
    return active_ && version_ == before;
}

void TweenBase::Warn(const std::string& what) const {
    engine::Debug::LogWarning(what + ": " + Describe());
}

void TweenBase::HandleFailure(const std::exception& e) {
    engine::Debug::LogException(e);
    engine::Debug::LogError(
        fmt::format("Tween killed after an error while applying its value: {}: {}", e.what(), Describe()));
    DoKill();
}

bool TweenBase::ControlAllowed(const char* operation) const {
    if (!active_) {
        return false;
    }
    if (parent_ != nullptr) {
        Warn(fmt::format("{} ignored on a tween inside a sequence; control the sequence instead", operation));
        return false;
    }
    return true;
}

bool TweenBase::EnsureStarted(bool fireCallbacks) {
    if (!startupDone_) {
        // Set before the call, so reaching this method again while Startup runs does not start the
        // tween twice.
        startupDone_ = true;
        bool ok = false;
        try {
            ok = Startup();
        } catch (const std::exception& e) {
            HandleFailure(e);
            return false;
        }
        if (!ok) {
            Warn("Tween could not start and was killed");
            DoKill();
            return false;
        }
    }
    // Kept apart from startupDone_ because Goto starts a tween silently; OnStart then runs at the
    // next Step. Nothing resets startFired_, so a restart repeats OnPlay but not OnStart.
    if (fireCallbacks && !startFired_) {
        startFired_ = true;
        if (!Fire(onStart)) {
            return false;
        }
    }
    if (fireCallbacks && !playFired_) {
        playFired_ = true;
        if (!Fire(onPlay)) {
            return false;
        }
    }
    return active_;
}

void TweenBase::GotoTotal(float total, bool fireCallbacks) {
    // Written as a negated comparison so that NaN also becomes 0.
    if (!(total >= 0.0f)) {
        total = 0.0f;
    }
    bool infinite = loops < 0;
    int loopCount = infinite ? -1 : (loops < 1 ? 1 : loops);

    if (duration_ <= 0.0f) {
        // A zero-length tween ends at its first step; endless loops complete one loop per step.
        if (infinite) {
            ApplyAt(0.0f, completedLoops_, fireCallbacks);
            applied_ = true;
            if (fireCallbacks && !Fire(onUpdate)) {
                return;
            }
            ++completedLoops_;
            if (fireCallbacks) {
                Fire(onStepComplete);
            }
            return;
        }
        if (complete_) {
            return;
        }
        while (completedLoops_ < loopCount - 1) {
            ApplyAt(0.0f, completedLoops_, fireCallbacks);
            ++completedLoops_;
            if (fireCallbacks && !Fire(onStepComplete)) {
                return;
            }
        }
        total = 0.0f;
        ApplyAt(0.0f, loopCount - 1, fireCallbacks);
        applied_ = true;
        elapsed_ = 0.0f;
        if (fireCallbacks && !Fire(onUpdate)) {
            return;
        }
        completedLoops_ = loopCount;
        complete_ = true;
        if (fireCallbacks && (!Fire(onStepComplete) || !FireComplete())) {
            return;
        }
        // A child of a sequence stays active after its end, since a killed one would ignore later
        // SequencedGoto and SequencedRewind calls.
        if (autoKill && parent_ == nullptr) {
            DoKill();
        }
        return;
    }

    float full =
        infinite ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loopCount);
    // The exact end is handled apart: with a duration of 2 and 3 loops, total 6 would otherwise
    // divide into loop 3 at position 0 instead of loop 2 at position 2.
    bool toEnd = !infinite && total >= full;
    int targetLoop;
    float position;
    if (toEnd) {
        total = full;
        targetLoop = loopCount - 1;
        position = duration_;
    } else {
        targetLoop = static_cast<int>(std::floor(total / duration_));
        position = total - static_cast<float>(targetLoop) * duration_;
        // Rounding can leave the remainder just outside the loop; it is carried into the next loop
        // or, below, clamped to 0.
        if (position >= duration_) {
            ++targetLoop;
            position -= duration_;
        }
        if (position < 0.0f) {
            position = 0.0f;
        }
    }

    // applied_ lets the very first move through even at time 0, so the start value is written.
    if (applied_ && total == elapsed_) {
        return;
    }
    if (applied_ && total < elapsed_) {
        // Backwards (goto, rewind): values only.
        complete_ = false;
        completeFired_ = false;
        // Lowering the count lets these loops end again, with their OnStepComplete, when time
        // moves forward.
        completedLoops_ = targetLoop;
        elapsed_ = total;
        ApplyAt(position, targetLoop, false);
        return;
    }

    // One large step may pass several loops. With a duration of 1, going from 0.5 to 2.5 applies
    // the ends of loops 0 and 1, each with its OnStepComplete, and then lands at 0.5 of loop 2
    // with a single OnUpdate. The clock is updated per loop so that callbacks read a matching
    // state.
    while (completedLoops_ < targetLoop) {
        ApplyAt(duration_, completedLoops_, fireCallbacks);
        applied_ = true;
        ++completedLoops_;
        elapsed_ = static_cast<float>(completedLoops_) * duration_;
        if (fireCallbacks && !Fire(onStepComplete)) {
            return;
        }
    }
    elapsed_ = total;
    ApplyAt(position, targetLoop, fireCallbacks);
    applied_ = true;
    if (fireCallbacks && !Fire(onUpdate)) {
        return;
    }
    if (toEnd) {
        completedLoops_ = loopCount;
        complete_ = true;
        // The last loop's OnStepComplete runs here because the loop above stops before it. If that
        // callback kills or moves the tween, OnComplete is skipped.
        if (fireCallbacks && (!Fire(onStepComplete) || !FireComplete())) {
            return;
        }
        if (autoKill && parent_ == nullptr) {
            DoKill();
        }
    }
}

void TweenBase::Step(float dt) {
    if (!active_ || !playing_ || complete_) {
        return;
    }
    try {
        // Checked before the delay, so a tween that is still waiting can be killed too.
        if (link && !link()) {
            DoKill();
            return;
        }
        // Scales the delay as well as the playing time.
        dt *= timeScale;
        if (!delayComplete_) {
            elapsedDelay_ += dt;
            if (elapsedDelay_ < delay) {
                return;
            }
            // Time beyond the delay is not lost: with a delay of 1, 0.9 waited and a dt of 0.3,
            // the tween starts 0.2 in.
            dt = elapsedDelay_ - delay;
            elapsedDelay_ = delay;
            delayComplete_ = true;
        }
        std::uint32_t before = version_;
        if (!EnsureStarted(true) || version_ != before) {
            return;
        }
        // Without this, an endless zero-length tween would complete another loop at each step even
        // with a timeScale of 0.
        if (applied_ && dt <= 0.0f) {
            return;
        }
        GotoTotal(elapsed_ + dt, true);
    } catch (const std::exception& e) {
        HandleFailure(e);
    }
}

// Exceptions from ApplyAt are not caught here and pass to the caller; those from Startup are
// already handled in EnsureStarted.
void TweenBase::SequencedGoto(float time, bool fireCallbacks) {
    if (!active_) {
        return;
    }
    if (link && !link()) {
        return;
    }
    if (!EnsureStarted(fireCallbacks)) {
        return;
    }
    GotoTotal(time, fireCallbacks);
}

void TweenBase::SequencedRewind() {
    if (!active_ || !startupDone_) {
        return;
    }
    if (link && !link()) {
        return;
    }
    GotoTotal(0.0f, false);
    // GotoTotal returns early for a finished zero-length tween and leaves these flags set, so they
    // are cleared here.
    complete_ = false;
    completeFired_ = false;
    OnRewound();
}

void TweenBase::DoKill() {
    if (!active_) {
        return;
    }
    // The state changes before any callback runs, so a Kill from inside OnKill returns at once and
    // a step under way stops at its next check.
    active_ = false;
    playing_ = false;
    ++version_;
    OnKilled();
    if (!killFired_) {
        killFired_ = true;
        Fire(onKill);
    }
}

void TweenBase::Abandon() {
    active_ = false;
    playing_ = false;
    killFired_ = true;
    ++version_;
}

void TweenBase::ReleaseResources() {
    link = nullptr;
    // A callback that captured a handle to this tween keeps it alive in a cycle; clearing the
    // callbacks breaks it.
    onStart = onPlay = onPause = onUpdate = onStepComplete = onComplete = onKill = nullptr;
    easeFunction = nullptr;
}

void TweenBase::Kill(bool complete) {
    if (!ControlAllowed("Kill")) {
        return;
    }
    if (complete && loops >= 0) {
        if (completing_) {
            return; // called again from a callback of the completion under way, which kills
        }
        completing_ = true;
        if (!complete_) {
            bool keepAutoKill = autoKill;
            // Held off during the jump so that the kill comes from DoKill below, and active_
            // afterwards tells whether something else killed the tween.
            autoKill = false;
            Complete();
            autoKill = keepAutoKill;
        }
        completing_ = false;
        // Called from the tween's own callbacks, the jump above finds the end already reached with
        // its completion not yet run: complete it here, once. A tween the jump killed (a failed
        // start, an error, a plain Kill from a callback) is left as it is.
        if (active_ && !completeFired_) {
            complete_ = true;
            completedLoops_ = loops < 1 ? 1 : loops;
            FireComplete();
        }
    }
    DoKill();
}

bool TweenBase::FireComplete() {
    if (completeFired_) {
        return active_;
    }
    // Set before the call, so a callback that leads back here cannot run OnComplete again.
    completeFired_ = true;
    return Fire(onComplete);
}

void TweenBase::Complete() {
    if (!ControlAllowed("Complete") || complete_) {
        return;
    }
    if (loops < 0) {
        Warn("Complete ignored on a tween with endless loops");
        return;
    }
    // Makes a step that is interrupted by this call stop instead of writing its older position
    // afterwards.
    ++version_;
    delayComplete_ = true;
    elapsedDelay_ = delay;
    try {
        if (!EnsureStarted(true)) {
            return;
        }
        // The length is read after EnsureStarted, so a duration set during Startup counts.
        GotoTotal(Duration(true), true);
    } catch (const std::exception& e) {
        HandleFailure(e);
    }
}

void TweenBase::Pause() {
    if (!ControlAllowed("Pause") || !playing_) {
        return;
    }
    playing_ = false;
    Fire(onPause);
}

void TweenBase::Play() {
    if (!ControlAllowed("Play") || playing_ || complete_) {
        return;
    }
    playing_ = true;
    // While the delay runs or before the start, OnPlay is left to EnsureStarted by clearing
    // playFired_.
    if (delayComplete_ && startupDone_) {
        Fire(onPlay);
    } else {
        playFired_ = false;
    }
}

// Leaves startupDone_ and applied_ alone, so a restart reuses the prepared start instead of
// running Startup again.
void TweenBase::ResetClock(bool includeDelay) {
    complete_ = false;
    completeFired_ = false;
    completedLoops_ = 0;
    elapsed_ = 0.0f;
    if (includeDelay) {
        elapsedDelay_ = 0.0f;
        delayComplete_ = false;
    }
}

void TweenBase::Restart(bool includeDelay) {
    if (!ControlAllowed("Restart")) {
        return;
    }
    ++version_;
    bool wasApplied = applied_;
    ResetClock(includeDelay);
    playing_ = true;
    playFired_ = false;
    if (startupDone_ && wasApplied) {
        try {
            // Writes the start value now, so the target does not keep its old value while a
            // repeated delay runs.
            ApplyAt(0.0f, 0, false);
        } catch (const std::exception& e) {
            HandleFailure(e);
        }
    }
    OnRewound();
}

void TweenBase::Goto(float time, bool andPlay) {
    if (!ControlAllowed("Goto")) {
        return;
    }
    ++version_;
    delayComplete_ = true;
    elapsedDelay_ = delay;
    playing_ = andPlay;
    try {
        // Starts without OnStart and OnPlay, although the jump itself fires the callbacks of what
        // it passes.
        if (!EnsureStarted(false)) {
            return;
        }
        GotoTotal(time, true);
    } catch (const std::exception& e) {
        HandleFailure(e);
    }
}

} // namespace tween
