#pragma once
// Animator: plays a RuntimeAnimatorController's state machine on its object. Each layer is in one
// state (and, during a transition, also in the next one); the animator advances the states' times,
// fires the clips' animation events on the object's components (AnimationEventHandlers), follows
// the transitions whose conditions hold, and tells the states' behaviours when a state is entered,
// updated and left. It runs in the engine's Animation phase (after the frame's routines), with
// scaled time (or unscaled with AnimatorUpdateMode::UnscaledTime), once BindAnimation was called
// for the engine; Update(dt) steps it by hand. Same inputs, same frames, same results.
//
// Within one update of a layer, in order: a queued Play/CrossFade takes effect; the time of the
// state (and of the next state) advances and their events in the time passed fire; a transition in
// progress completes once its duration has passed (the old state's exit, then the new one is
// current); otherwise the any-state transitions and then the state's own are checked in their
// order and the first that holds starts (the new state's enter; a zero duration completes at
// once). States still playing then get their update. A transition with exit time holds when the
// state's normalized time crosses exitTime in this update (every loop for exitTime below 1; from
// exitTime 1 on, whenever the time is past it). An event or exit point p counts as reached once the
// time is past p, so an event at the very end of a clip fires before the state is left.
// Triggers stay set until a transition uses them (or ResetTrigger).
//
// Play and CrossFade take effect at the animator's next update, like the original's. Turning the
// animator (or its object) off and on starts it over from the default states and parameters,
// unless keepAnimatorControllerStateOnDisable. A component: the object's registry owns it.

#include "runtime/base/Event.h"
#include "runtime/engine/anim/AnimatorStateInfo.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/anim/StateMachineBehaviour.h"
#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/Ref.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;
class RuntimeAnimatorController;
struct AnimatorLayerData;
struct AnimatorStateTransition;

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

class Animator : public Behaviour {
    HF_COMPONENT(Animator, "engine::Animator")
public:
    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    // The hash the animator uses for state, parameter and tag names (CRC-32 of the UTF-8 bytes).
    static int StringToHash(std::string_view name);

    RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // A different controller starts the animator over (default states, default parameters).
    void set_runtimeAnimatorController(RuntimeAnimatorController* controller);
    // True once a controller with a state machine is set.
    bool isInitialized() const { return stateMachine() != nullptr; }

    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }
    AnimatorCullingMode cullingMode() const { return cullingMode_; }
    void set_cullingMode(AnimatorCullingMode mode) { cullingMode_ = mode; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void set_updateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void set_applyRootMotion(bool apply) { applyRootMotion_ = apply; }
    bool keepAnimatorControllerStateOnDisable() const { return keepStateOnDisable_; }
    void set_keepAnimatorControllerStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // --- Parameters (an unknown name or a parameter of another type is logged and ignored) ---
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    int parameterCount() const;
    std::vector<AnimatorControllerParameter> parameters() const;

    // --- Layers and states ---
    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layerIndex) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);
    bool HasState(int layerIndex, int stateId) const;

    // Plays the state (by name or "<layer>.<state>", or its hash) on the layer (-1: the first layer
    // that has it) from normalizedTime; the default (-infinity) keeps the time when the state
    // already plays and starts others from 0. Takes effect at the next update; an unknown state is
    // logged and ignored.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = kKeepTime);
    // Starts a transition to the state lasting normalizedTransitionDuration of the current state's
    // length (CrossFadeInFixedTime: seconds), the new state starting at normalizedTimeOffset.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime) {
        CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
    }
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float normalizedTimeOffset = kKeepTime);

    // Advances the animator by deltaTime seconds (times speed). Does nothing without a controller.
    void Update(float deltaTime);
    // Back to the default states and parameter values; the default states are entered again at
    // the next update.
    void Rebind();

    // The layer's current state; default values for a bad layer or without a controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state the layer is moving to; default values (hash 0) when not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    // The clip of the current (or next) state after overrides, with its blend weight; empty when
    // the state has no clip.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layerIndex) const;

    // Raised by StateEventBehaviour states of this animator.
    base::Event<const AnimatorStateEvent&> stateEvent;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pending {
        int layer = 0;
        int state = 0;
        float normalizedTime = kKeepTime;
        bool fixedTime = false;
        std::optional<float> crossFadeDuration; // seconds
    };
    struct StateRun {
        int state = -1;
        float normalizedTime = 0.0f;
        bool justEntered = false; // entered in the running update: no update call this time
    };
    struct LayerRun {
        StateRun current;
        StateRun next; // state -1 when not in a transition
        float transitionTime = 0.0f;
        float transitionDuration = 0.0f;
        bool transitionFromAnyState = false;
        bool entered = false; // the current state's enter was delivered
        float weight = 1.0f;
        // Behaviour instances of this animator, per state of the layer.
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    };
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    const AnimatorController* stateMachine() const;
    void Initialize();
    void UpdateLayer(int layerIndex, float dt);
    void ApplyPending(int layerIndex, const Pending& pending);
    // Advances a state run and fires the clip events in the time passed; returns the time before.
    float Advance(int layerIndex, StateRun& run, float dt);
    bool TransitionHolds(const AnimatorStateTransition& t, float before, float after) const;
    void StartTransition(int layerIndex, const AnimatorStateTransition& t, bool fromAnyState);
    void BeginTransition(int layerIndex, int destination, float durationSeconds, float offset,
                         bool fromAnyState);
    void CompleteTransition(int layerIndex);
    void ConsumeTriggers(const AnimatorStateTransition& t);
    float StateLength(int layerIndex, int state) const;
    float StateSpeed(int layerIndex, int state) const;
    AnimationClip* StateClip(int layerIndex, int state) const;
    AnimatorStateInfo MakeInfo(int layerIndex, const StateRun& run) const;
    enum class Moment { Enter, Update, Exit };
    void Notify(Moment moment, int layerIndex, const StateRun& run);
    int FindParameter(int id, const char* what) const;
    int FindStateForPlay(int hash, int& layer) const;

    Ref<RuntimeAnimatorController> controller_;
    float speed_ = 1.0f;
    AnimatorCullingMode cullingMode_ = AnimatorCullingMode::AlwaysAnimate;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool applyRootMotion_ = false;
    bool keepStateOnDisable_ = false;

    std::vector<LayerRun> layers_;
    std::vector<ParameterValue> values_;
    std::vector<Pending> pending_;
    bool restartOnEnable_ = false;
    bool updating_ = false;
    bool reinitialize_ = false; // a controller change or Rebind during an update, applied after it
};

} // namespace engine
