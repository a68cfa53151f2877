#pragma once
// TweenBase: what every tween (a value tween, a sequence) shares: its settings, its clock (delay,
// position in the current loop, completed loops), its callbacks and the stepping rules. Instances
// are owned by shared pointers: the TweenManager holds the running top-level tweens, a Sequence
// holds its children, and callers keep TweenHandles. A killed tween stays readable through its
// handles (inactive) until the last handle goes.
//
// Order of callbacks in one step: OnStart (once, when the delay is over) and OnPlay, then the value
// is applied, OnUpdate, OnStepComplete for each loop that ended, OnComplete when the last loop ended,
// and OnKill when the tween is killed (after completion when it auto-kills).

#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/TweenKey.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tween {

class TweenManager;

using TweenCallback = std::function<void()>;

class TweenBase {
public:
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;
    virtual ~TweenBase() = default;

    // ---- settings (take effect before the tween starts unless said otherwise)
    float delay = 0.0f;
    int loops = 1; // -1 for endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshootOrAmplitude = kDefaultOvershoot;
    float period = kDefaultPeriod;
    std::optional<engine::AnimationCurve> easeCurve; // with Ease::Custom
    EaseFunction easeFunction;                       // with Ease::Custom, when no curve is set
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool isRelative = false;
    float timeScale = 1.0f; // this tween's own speed factor
    TweenId id;
    const void* target = nullptr;
    // When set, the tween is killed (OnKill runs) at the first step at which it answers false.
    std::function<bool()> link;

    TweenCallback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !complete_; }
    // True once the last loop ended, also after the tween was killed.
    bool IsComplete() const { return complete_; }
    bool IsSequenced() const { return parent_ != nullptr; }
    bool HasStarted() const { return startupDone_; }
    bool IsInfinite() const { return loops < 0; }
    // Time played, without the delay; with loops, across all loops so far.
    float Elapsed(bool includeLoops = true) const;
    // One loop's length, or all loops' (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const { return completedLoops_; }
    virtual bool IsSequence() const { return false; }
    // "Tweener (id \"fade\", target 0x..., duration 1)" for logs.
    std::string Describe() const;

    // ---- control (ignored with a warning on a tween inside a sequence: control the sequence)
    // Kills the tween; with complete, it first jumps to its end and runs its completion callbacks.
    void Kill(bool complete = false);
    // Jumps to the end: OnUpdate, OnStepComplete, OnComplete, then auto-kill. Ignored for endless loops.
    void Complete();
    void Pause();
    void Play();
    // Back to the start (values too) and playing; the delay runs again when includeDelay.
    void Restart(bool includeDelay = true);
    // Jumps to `time` (without the delay, across loops) and pauses unless andPlay. Going forward,
    // the callbacks of what it passes run as in a step; going back, only values move. Reaching
    // the end completes the tween.
    void Goto(float time, bool andPlay = false);

    // ---- stepping (the manager and sequences call these)
    // Advances by dt seconds of the tween's clock (already chosen scaled or unscaled).
    void Step(float dt);
    // Positions a tween inside a sequence at `time` of its own clock.
    void SequencedGoto(float time, bool fireCallbacks);
    // Rewinds a sequenced tween to its start without callbacks.
    void SequencedRewind();
    // Marks the tween killed, runs OnKill (and the children's for a sequence). Safe to call twice.
    void DoKill();
    // Marks the tween killed without any callback (its manager is going away).
    void Abandon();
    // Drops closures once the tween is gone for good, so captured objects are released.
    virtual void ReleaseResources();

    TweenManager* manager() const { return manager_; }
    void set_manager(TweenManager* manager) { manager_ = manager; }
    TweenBase* parent() const { return parent_; }
    void set_parent(TweenBase* parent) { parent_ = parent; }
    // Turns a delay into a plain offset (a sequence places its children by it).
    float TakeDelay() {
        float d = delay;
        delay = 0.0f;
        return d;
    }

protected:
    explicit TweenBase(Ease defaultEase) : defaultEase_(defaultEase) {}

    // Reads start values and prepares; false when the tween cannot run (it is then killed).
    virtual bool Startup() = 0;
    // Applies the state at `position` (seconds into loop `loopIndex`, 0-based). Callbacks of
    // children run only when fireCallbacks.
    virtual void ApplyAt(float position, int loopIndex, bool fireCallbacks) = 0;
    // Runs before OnKill when the tween is killed (a sequence kills its children here).
    virtual void OnKilled() {}
    // Runs after the tween was put back to its start (Restart, a sequence rewinding its children).
    virtual void OnRewound() {}
    // Eased progress (0 at the start, 1 at the end, may overshoot) at `position` of loop
    // `loopIndex`; reversed on the odd loops of a yoyo. A zero-length loop is at its end.
    float Progress(float position, int loopIndex) const;
    std::uint32_t version() const { return version_; }
    // Runs a callback; true when the tween may go on (not killed or moved by the callback).
    bool Fire(const TweenCallback& callback);
    // Fires onComplete unless it already ran since the tween last (re)started; like Fire.
    bool FireComplete();
    void Warn(const std::string& what) const;
    // Exceptions from getters, setters and callbacks end up here: logged, and the tween is killed.
    void HandleFailure(const std::exception& e);

    float duration_ = 0.0f;

private:
    void GotoTotal(float total, bool fireCallbacks);
    bool EnsureStarted(bool fireCallbacks);
    bool ControlAllowed(const char* operation) const;
    void ResetClock(bool includeDelay);

    Ease defaultEase_;
    TweenManager* manager_ = nullptr;
    TweenBase* parent_ = nullptr;
    bool active_ = true;
    bool playing_ = true;
    bool startupDone_ = false;
    bool startFired_ = false;
    bool playFired_ = false;
    bool delayComplete_ = false;
    bool complete_ = false;
    bool killFired_ = false;
    bool completeFired_ = false; // onComplete ran since the last (re)start
    bool completing_ = false;    // inside Kill(true)'s jump to the end
    float elapsedDelay_ = 0.0f;
    float elapsed_ = 0.0f; // total time played, across loops
    int completedLoops_ = 0;
    bool applied_ = false; // a value was applied at least once
    // Bumped by every jump (kill, restart, goto, complete), so a step notices that a callback moved it.
    std::uint32_t version_ = 0;
};

} // namespace tween
