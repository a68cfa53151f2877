/*
 * Runs a controller's layered state machine: it steps state times, fires clip events, picks
 * transitions and calls the state behaviours. Initialize builds the run-time data from the
 * controller, with parameter values, layers and behaviour lists indexed like the controller's own
 * tables. Play and cross-fade calls only queue a request; Update then steps the layers in index
 * order, and each applies its requests before advancing. Callbacks may call back into the animator
 * while it steps, so a rebuild asked for during an update is put off until the layers have
 * stopped. Parameter values are shared by the layers, while times and transitions belong to one
 * layer.
 */
#include "runtime/engine/anim/Animator.h"

#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/AnimationEventHandlers.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/anim/AnimatorSystem.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace engine {

HF_REGISTER_COMPONENT(engine::Animator)

namespace {

// Passes of a looping clip one update may cover; more only happens with absurd steps.
constexpr int kMaxLoopsPerUpdate = 64;

// Builds the byte table of the reflected CRC-32, which works from the low bit up. Entry 128, for
// example, shifts right seven times to 1, and the eighth step, being odd, gives 0xEDB88320.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

} // namespace

// Bytes are read as unsigned char so that those above 127 index the table correctly instead of
// being sign-extended. The result is the 32-bit CRC reinterpreted as int, so about half of all
// names hash to a negative id; don't use the sign to mean "not found".
int Animator::StringToHash(std::string_view name) {
    static const std::array<std::uint32_t, 256> table = MakeCrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) {
        crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    }
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// Copies settings only. Layers, parameter values and queued requests stay empty, so the copy
// builds its own from the controller in Awake or its first Update and starts in the default
// states.
Animator::Animator(const Animator& other)
    : Behaviour(other), controller_(other.controller_), speed_(other.speed_),
      cullingMode_(other.cullingMode_), updateMode_(other.updateMode_),
      applyRootMotion_(other.applyRootMotion_), keepStateOnDisable_(other.keepStateOnDisable_) {}

Animator::~Animator() = default;

const AnimatorController* Animator::stateMachine() const {
    const RuntimeAnimatorController* c = controller_.get();
    return c ? c->stateMachine() : nullptr;
}

void Animator::set_runtimeAnimatorController(RuntimeAnimatorController* controller) {
    if (controller_.get() == controller) {
        return;
    }
    controller_ = controller;
    // UpdateLayer holds references into layers_ while callbacks run, so clearing it here would
    // leave them dangling. Update does the rebuild once its layer loop has ended.
    if (updating_) {
        reinitialize_ = true;
    } else {
        Initialize();
    }
}

// Rebuilds all run-time data from the controller. Parameters return to their defaults, queued
// requests are dropped, and the states that were playing get no Exit callback. The default states
// get their Enter callback later, in the first UpdateLayer.
void Animator::Initialize() {
    reinitialize_ = false;
    layers_.clear();
    values_.clear();
    pending_.clear();
    const AnimatorController* sm = stateMachine();
    if (sm == nullptr) {
        return;
    }
    for (const AnimatorControllerParameter& p : sm->parameters()) {
        // One value per parameter in the controller's order: the index that FindParameter returns
        // is used on both lists.
        values_.push_back(ParameterValue{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    for (const AnimatorLayerData& data : sm->layers()) {
        LayerRun run;
        run.current.state = data.defaultState;
        run.weight = data.defaultWeight;
        for (const AnimatorStateData& state : data.states) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> list;
            for (const nlohmann::json& entry : state.behaviours) {
                const std::string type = entry["type"].get<std::string>();
                auto behaviour = StateMachineBehaviour::Create(type);
                // A behaviour that can't be created or configured is logged and left out; the
                // state and its other behaviours still work.
                if (!behaviour) {
                    Debug::LogError("Animator '" + name() + "': state '" + state.name +
                                        "' names the behaviour type '" + type +
                                        "', which is not registered (StateMachineBehaviour::RegisterType)",
                                    this);
                    continue;
                }
                try {
                    behaviour->Configure(entry);
                } catch (const std::exception& e) {
                    Debug::LogError("Animator '" + name() + "': behaviour '" + type + "' of state '" +
                                        state.name + "' can't use its settings: " + e.what(),
                                    this);
                    continue;
                }
                list.push_back(std::move(behaviour));
            }
            // Pushed even when empty, because Notify finds the list by state index.
            run.behaviours.push_back(std::move(list));
        }
        layers_.push_back(std::move(run));
    }
}

void Animator::Rebind() {
    if (updating_) {
        reinitialize_ = true;
        return;
    }
    Initialize();
}

void Animator::Awake() {
    // Assigning a controller earlier has already built the layers. Building again here would lose
    // parameters and Play requests set since then.
    if (layers_.empty()) {
        Initialize();
    }
}

void Animator::OnEnable() {
    // The flag is set by OnDisable, so a re-enabled animator starts over with default states and
    // parameters unless it was told to keep its state.
    if (restartOnEnable_) {
        restartOnEnable_ = false;
        Initialize();
    }
    if (Engine* e = Engine::Current()) {
        e->Service<AnimatorSystem>().Add(*this);
    }
}

void Animator::OnDisable() {
    // Only marks the restart. The layers stay as they are while disabled, so the state can still
    // be read until OnEnable rebuilds it.
    restartOnEnable_ = !keepStateOnDisable_;
}

// --- Parameters ---

int Animator::FindParameter(int id, const char* what) const {
    const AnimatorController* sm = stateMachine();
    const int index = sm ? sm->FindParameter(id) : -1;
    // The second bound covers a controller whose values haven't been built yet, as before Awake or
    // after a controller change during an update.
    if (index < 0 || index >= static_cast<int>(values_.size())) {
        Debug::LogWarning("Animator '" + name() + "': " + what + ": parameter (hash " + std::to_string(id) +
                              ") does not exist",
                          this);
        return -1;
    }
    return index;
}

namespace {
bool TypeFits(const AnimatorController& sm, int index, AnimatorControllerParameterType type) {
    return sm.parameters()[index].type == type;
}
} // namespace

// Declares the index in the caller's scope and ends in an open if, so the block written after the
// macro becomes its body and runs only for a parameter of the right type. A missing parameter has
// already been reported by FindParameter, so the second warning is just for a wrong type.
#define HF_ANIMATOR_PARAMETER(index, id, what, type)                                                         \
    const int index = FindParameter(id, what);                                                               \
    if (index >= 0 && !TypeFits(*stateMachine(), index, type)) {                                             \
        Debug::LogWarning("Animator '" + name() + "': " + what + ": parameter '" +                           \
                              stateMachine()->parameters()[index].name + "' is of another type",             \
                          this);                                                                             \
    }                                                                                                        \
    if (index >= 0 && TypeFits(*stateMachine(), index, type))

void Animator::SetFloat(int id, float value) {
    HF_ANIMATOR_PARAMETER(i, id, "SetFloat", AnimatorControllerParameterType::Float) {
        values_[i].f = value;
    }
}
void Animator::SetInteger(int id, int value) {
    HF_ANIMATOR_PARAMETER(i, id, "SetInteger", AnimatorControllerParameterType::Int) {
        values_[i].i = value;
    }
}
void Animator::SetBool(int id, bool value) {
    HF_ANIMATOR_PARAMETER(i, id, "SetBool", AnimatorControllerParameterType::Bool) {
        values_[i].b = value;
    }
}
// A trigger is a stored bool that stays set until a transition conditioned on it starts,
// ResetTrigger clears it or the animator is rebuilt. Setting it twice before then counts once.
void Animator::SetTrigger(int id) {
    HF_ANIMATOR_PARAMETER(i, id, "SetTrigger", AnimatorControllerParameterType::Trigger) {
        values_[i].b = true;
    }
}
void Animator::ResetTrigger(int id) {
    HF_ANIMATOR_PARAMETER(i, id, "ResetTrigger", AnimatorControllerParameterType::Trigger) {
        values_[i].b = false;
    }
}
float Animator::GetFloat(int id) const {
    HF_ANIMATOR_PARAMETER(i, id, "GetFloat", AnimatorControllerParameterType::Float) {
        return values_[i].f;
    }
    return 0.0f;
}
int Animator::GetInteger(int id) const {
    HF_ANIMATOR_PARAMETER(i, id, "GetInteger", AnimatorControllerParameterType::Int) {
        return values_[i].i;
    }
    return 0;
}
// Accepts triggers as well as bools, which is why it doesn't use the macro. A parameter of another
// type gives false without a warning.
bool Animator::GetBool(int id) const {
    const int i = FindParameter(id, "GetBool");
    if (i < 0) {
        return false;
    }
    const auto type = stateMachine()->parameters()[i].type;
    return (type == AnimatorControllerParameterType::Bool ||
            type == AnimatorControllerParameterType::Trigger) &&
           values_[i].b;
}

#undef HF_ANIMATOR_PARAMETER

int Animator::parameterCount() const {
    const AnimatorController* sm = stateMachine();
    return sm ? static_cast<int>(sm->parameters().size()) : 0;
}

// Returns a copy of the controller's definitions, so the default fields hold the authored
// defaults, not the current values.
std::vector<AnimatorControllerParameter> Animator::parameters() const {
    const AnimatorController* sm = stateMachine();
    return sm ? sm->parameters() : std::vector<AnimatorControllerParameter>{};
}

// --- Layers ---

std::string Animator::GetLayerName(int layerIndex) const {
    const AnimatorController* sm = stateMachine();
    if (sm == nullptr || layerIndex < 0 || layerIndex >= static_cast<int>(sm->layers().size())) {
        return {};
    }
    return sm->layers()[layerIndex].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    const AnimatorController* sm = stateMachine();
    for (int i = 0; sm && i < static_cast<int>(sm->layers().size()); ++i) {
        if (sm->layers()[i].name == layerName) {
            return i;
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layerIndex) const {
    return layerIndex >= 0 && layerIndex < layerCount() ? layers_[layerIndex].weight : 0.0f;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex >= 0 && layerIndex < layerCount()) {
        // Stored without clamping. Stepping doesn't read the weight, so a layer at weight 0 still
        // advances, fires its events and calls its behaviours.
        layers_[layerIndex].weight = weight;
    }
}

// Asks the controller, not the built layers, so it also answers before Initialize has run.
bool Animator::HasState(int layerIndex, int stateId) const {
    const AnimatorController* sm = stateMachine();
    return sm && layerIndex >= 0 && layerIndex < static_cast<int>(sm->layers().size()) &&
           sm->layers()[layerIndex].FindState(stateId) >= 0;
}

// --- Play and CrossFade ---

int Animator::FindStateForPlay(int hash, int& layer) const {
    const AnimatorController* sm = stateMachine();
    if (sm == nullptr) {
        return -1;
    }
    const int count = static_cast<int>(sm->layers().size());
    // A negative layer means "search them all": the first layer that has the state wins and its
    // index is written back through the reference. On failure layer is left as it was, so callers
    // must check the result before indexing with it.
    if (layer >= 0) {
        return layer < count ? sm->layers()[layer].FindState(hash) : -1;
    }
    for (int i = 0; i < count; ++i) {
        const int state = sm->layers()[i].FindState(hash);
        if (state >= 0) {
            layer = i;
            return state;
        }
    }
    return -1;
}

// The state is looked up now but entered in the layer's next update, so the getters go on
// reporting the old state until then. Several requests are applied in call order, and a rebuild in
// between discards them.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    const int state = FindStateForPlay(stateNameHash, layer);
    if (state < 0) {
        Debug::LogWarning("Animator '" + name() + "': Play: no state (hash " + std::to_string(stateNameHash) +
                              ") in layer " + std::to_string(layer),
                          this);
        return;
    }
    pending_.push_back(Pending{layer, state, normalizedTime, false, std::nullopt});
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    const int state = FindStateForPlay(StringToHash(stateName), layer);
    if (state < 0) {
        Debug::LogWarning(
            "Animator '" + name() + "': PlayInFixedTime: no state '" + std::string(stateName) + "'", this);
        return;
    }
    // The true flag marks the start as seconds; ApplyPending divides it by the state's length.
    pending_.push_back(Pending{layer, state, fixedTime, true, std::nullopt});
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    const int state = FindStateForPlay(stateNameHash, layer);
    if (state < 0) {
        Debug::LogWarning("Animator '" + name() + "': CrossFade: no state (hash " +
                              std::to_string(stateNameHash) + ")",
                          this);
        return;
    }
    // The duration is a fraction of the state playing at the time of the call, and is fixed in
    // seconds here: 0.25 of a 2 second state gives 0.5 seconds, even if an earlier queued request
    // changes the state first. Without built layers the length counts as 1 second.
    const float length = layer < layerCount() ? StateLength(layer, layers_[layer].current.state) : 1.0f;
    const float seconds = normalizedTransitionDuration * length;
    pending_.push_back(Pending{layer, state, normalizedTimeOffset, false, seconds});
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float normalizedTimeOffset) {
    const int state = FindStateForPlay(StringToHash(stateName), layer);
    if (state < 0) {
        Debug::LogWarning("Animator '" + name() + "': CrossFadeInFixedTime: no state '" +
                              std::string(stateName) + "'",
                          this);
        return;
    }
    // Only the duration is in seconds here; the offset into the new state is still normalized.
    pending_.push_back(Pending{layer, state, normalizedTimeOffset, false, fixedTransitionDuration});
}

// --- Stepping ---

void Animator::Update(float deltaTime) {
    if (updating_) {
        return; // a handler stepping its own animator; the running update goes on
    }
    // Also catches an animator stepped before Awake has built its layers.
    if (reinitialize_ || (layers_.empty() && stateMachine() != nullptr)) {
        Initialize();
    }
    if (stateMachine() == nullptr) {
        return;
    }
    // While this is set, Rebind and controller changes only raise reinitialize_, and a nested
    // Update returns.
    updating_ = true;
    // A negative speed_ runs state times backwards. At zero the times stand still, but requests,
    // transitions without exit time and Update callbacks go on.
    const float dt = deltaTime * speed_;
    // The flag is tested before each layer, so a rebuild requested in one layer's callbacks keeps
    // the later layers from stepping on outdated data.
    for (int i = 0; i < layerCount() && !reinitialize_; ++i) {
        UpdateLayer(i, dt);
    }
    // Cleared before the rebuild, so the animator is no longer marked as stepping when Initialize
    // replaces the layers.
    updating_ = false;
    if (reinitialize_) {
        Initialize();
    }
}

// Order matters here: enter the default state if this is the first step, apply requests, advance
// time, finish or choose a transition, then send the Update callbacks.
void Animator::UpdateLayer(int li, float dt) {
    const AnimatorLayerData& data = stateMachine()->layers()[li];
    {
        LayerRun& L = layers_[li];
        // A state entered during this update gets no Update callback until the next one; clearing
        // the marks here ends that wait.
        L.current.justEntered = false;
        L.next.justEntered = false;
        // The default state is entered even if a Play is waiting, so on a first update it gets
        // Enter and then Exit before the requested state begins.
        if (!L.entered) {
            L.entered = true;
            L.current.justEntered = true;
            Notify(Moment::Enter, li, L.current);
        }
    }
    // Requests queued before this update, in order; ones queued by the callbacks wait.
    std::vector<Pending> mine;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->layer == li) {
            mine.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pending& p : mine) {
        ApplyPending(li, p);
    }

    LayerRun& L = layers_[li];
    // Time covered by the current state in this step. Both ends are kept because exit times are
    // tested against the range, not against a single moment.
    const float before = Advance(li, L.current, dt);
    const float after = L.current.normalizedTime;
    // While a transition runs, both states advance and no other transition is considered; only a
    // queued Play or cross-fade can cut it short.
    if (L.next.state >= 0) {
        Advance(li, L.next, dt);
        // The absolute value lets a transition finish in reverse playback too. With a duration of
        // 0.25 and steps of 0.1, it completes on the third step, at 0.3.
        L.transitionTime += std::fabs(dt);
        if (L.transitionTime >= L.transitionDuration) {
            CompleteTransition(li);
        }
    } else {
        const AnimatorStateTransition* chosen = nullptr;
        bool fromAny = false;
        // Any-state transitions come before the state's own, and in both lists the first that
        // holds wins, so list order is priority.
        for (const AnimatorStateTransition& t : data.anyStateTransitions) {
            if (!t.canTransitionToSelf && t.destination == L.current.state) {
                continue;
            }
            if (TransitionHolds(t, before, after)) {
                chosen = &t;
                fromAny = true;
                break;
            }
        }
        if (chosen == nullptr) {
            for (const AnimatorStateTransition& t : data.states[L.current.state].transitions) {
                if (TransitionHolds(t, before, after)) {
                    chosen = &t;
                    break;
                }
            }
        }
        if (chosen != nullptr) {
            // Chosen after the time step, so this transition's clock first moves in the next
            // update. A queued cross-fade is applied before the step and moves at once.
            StartTransition(li, *chosen, fromAny);
        }
    }
    LayerRun& R = layers_[li];
    // Snapshots taken before the callbacks. In a transition both states get Update, the current
    // one first.
    const StateRun current = R.current;
    const StateRun next = R.next;
    if (!current.justEntered) {
        Notify(Moment::Update, li, current);
    }
    if (next.state >= 0 && !next.justEntered) {
        Notify(Moment::Update, li, next);
    }
}

void Animator::ApplyPending(int li, const Pending& p) {
    LayerRun& L = layers_[li];
    const float length = StateLength(li, p.state);
    float start = p.normalizedTime;
    if (p.crossFadeDuration) {
        // A cross-fade over a running transition finishes that one first: its destination becomes
        // current, the old state gets Exit, and the new fade starts from there.
        if (L.next.state >= 0) {
            CompleteTransition(li);
        }
        BeginTransition(li, p.state, *p.crossFadeDuration, start == kKeepTime ? 0.0f : start, false);
        return;
    }
    // Without a given start time, playing the state that is already current leaves it running
    // undisturbed. During a transition, or for another state, it starts from 0.
    if (start == kKeepTime) {
        if (L.next.state < 0 && L.current.state == p.state) {
            return;
        }
        start = 0.0f;
    } else if (p.fixedTime) {
        // For example, 0.5 seconds into a 2 second state becomes 0.25. StateLength never returns
        // zero, so the division holds.
        start /= length;
    }
    const StateRun old = L.current;
    const StateRun oldNext = L.next;
    L.next = StateRun{};
    L.transitionTime = 0.0f;
    L.transitionDuration = 0.0f;
    // The layer is switched before the callbacks, so an Exit handler that reads the animator
    // already sees the new state. If a transition was cut short, its destination gets Exit before
    // the old current state does.
    L.current = StateRun{p.state, start, true};
    if (oldNext.state >= 0) {
        Notify(Moment::Exit, li, oldNext);
    }
    Notify(Moment::Exit, li, old);
    Notify(Moment::Enter, li, layers_[li].current);
}

// Moves the run and fires the clip events it passed, returning the time before the step.
// Normalized time isn't wrapped or clamped: 2.25 is a quarter into the third pass, and a clip that
// doesn't loop goes on past 1. A step of 0.5 seconds at speed 1 in a 2 second state adds 0.25.
float Animator::Advance(int li, StateRun& run, float dt) {
    const float before = run.normalizedTime;
    const float length = StateLength(li, run.state);
    const float after = before + dt * StateSpeed(li, run.state) / length;
    run.normalizedTime = after;
    AnimationClip* clip = StateClip(li, run.state);
    GameObject* go = gameObject();
    // Events fire only when time moves forward; a reversed or frozen state passes them silently.
    if (clip == nullptr || go == nullptr || clip->events().empty() || !(after > before)) {
        return before;
    }
    const float clipLength = clip->length() > 0.0f ? clip->length() : 1.0f;
    const bool loop = clip->isLooping();
    // Numbers of the passes the step touches. Going from 0.9 to 1.2 in a looping 2 second clip
    // covers passes 0 and 1, so an event at 0.2 seconds is tested at 0.1 and 1.1 and fires at the
    // latter. A clip that doesn't loop has only pass 0.
    const int firstLoop = loop ? static_cast<int>(std::floor(before)) : 0;
    const int lastLoop =
        loop ? std::min(static_cast<int>(std::floor(after)), firstLoop + kMaxLoopsPerUpdate) : 0;
    // Copy: a handler may change the clip's events.
    const std::vector<AnimationEvent> events = clip->events();
    for (int k = firstLoop; k <= lastLoop; ++k) {
        for (const AnimationEvent& e : events) {
            const float at = static_cast<float>(k) + e.time / clipLength;
            // The range includes its start but not its end, so an event lying exactly between two
            // steps fires once, in the later one.
            if (at >= before && at < after) {
                AnimationEvent fired = e;
                fired.clip = clip;
                fired.isFiredByAnimator = true;
                AnimationEventHandlers::Dispatch(*go, fired);
            }
        }
    }
    return before;
}

// All conditions must hold, and then the exit time if there is one. With neither, the transition
// holds at the first check.
bool Animator::TransitionHolds(const AnimatorStateTransition& t, float before, float after) const {
    const AnimatorController& sm = *stateMachine();
    for (const AnimatorCondition& c : t.conditions) {
        const auto type = sm.parameters()[c.parameter].type;
        const ParameterValue& v = values_[c.parameter];
        // Lets Greater and Less serve both number types. Equals and NotEqual compare integers,
        // with the threshold's fraction cut off: 2.9 is compared as 2.
        const float number = type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = v.i == static_cast<int>(c.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            ok = v.i != static_cast<int>(c.threshold);
            break;
        }
        if (!ok) {
            return false;
        }
    }
    if (!t.hasExitTime) {
        return true;
    }
    // From 1 upwards the exit time is a one-time threshold on the unwrapped time. Once 1.5 is
    // passed, the transition can hold in any later step, as soon as its conditions do.
    if (t.exitTime >= 1.0f) {
        return after > t.exitTime;
    }
    // Below 1 the exit point comes round once per loop.
    const float loopStart = std::floor(before);
    // Only the step that crosses the point counts. With exit time 0.75, a step from 1.7 to 1.8
    // crosses 1.75 and holds; if the conditions come true just after it, the transition waits for
    // 2.75. Playing backwards doesn't cross it.
    for (float k = loopStart; k <= std::floor(after) && k - loopStart <= kMaxLoopsPerUpdate; k += 1.0f) {
        const float at = k + t.exitTime;
        if (at >= before && at < after) {
            return true;
        }
    }
    return false;
}

// Clears only the triggers this transition tests; others stay set. As values are shared, a trigger
// used up by one layer is already gone for the layers stepped after it.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    const AnimatorController& sm = *stateMachine();
    for (const AnimatorCondition& c : t.conditions) {
        if (sm.parameters()[c.parameter].type == AnimatorControllerParameterType::Trigger) {
            values_[c.parameter].b = false;
        }
    }
}

void Animator::StartTransition(int li, const AnimatorStateTransition& t, bool fromAnyState) {
    // Done before any callback runs, so a trigger set again in OnStateEnter isn't lost.
    ConsumeTriggers(t);
    // Leaving through the exit leads back to the layer's default state.
    const int destination = t.destination == AnimatorStateTransition::kExitState
                                ? stateMachine()->layers()[li].defaultState
                                : t.destination;
    // Without a fixed duration the value is a fraction of the outgoing state: 0.25 of a 2 second
    // state lasts 0.5 seconds.
    const float seconds =
        t.hasFixedDuration ? t.duration : t.duration * StateLength(li, layers_[li].current.state);
    BeginTransition(li, destination, seconds, t.offset, fromAnyState);
}

void Animator::BeginTransition(int li, int destination, float durationSeconds, float offset,
                               bool fromAnyState) {
    LayerRun& L = layers_[li];
    L.transitionTime = 0.0f;
    L.transitionDuration = durationSeconds;
    L.transitionFromAnyState = fromAnyState;
    if (durationSeconds <= 0.0f) {
        // An instant change: the old state ends before the new one begins.
        const StateRun old = L.current;
        L.current = StateRun{destination, offset, true};
        L.next = StateRun{};
        Notify(Moment::Exit, li, old);
        Notify(Moment::Enter, li, layers_[li].current);
        return;
    }
    // The old state stays current until CompleteTransition. In a timed transition Enter of the new
    // state therefore comes before Exit of the old one, the reverse of an instant change.
    L.next = StateRun{destination, offset, true};
    Notify(Moment::Enter, li, L.next);
}

// Promotes the incoming state with the time it has reached. It got its Enter when the transition
// began, so only the old state is notified. The fields are reset first, so its Exit handler sees
// the transition as over.
void Animator::CompleteTransition(int li) {
    LayerRun& L = layers_[li];
    const StateRun old = L.current;
    L.current = L.next;
    L.next = StateRun{};
    L.transitionTime = 0.0f;
    L.transitionDuration = 0.0f;
    L.transitionFromAnyState = false;
    Notify(Moment::Exit, li, old);
}

// Length in seconds at speed 1. A state with no clip, or an empty one, counts as 1 second, which
// keeps the divisions by this value valid.
float Animator::StateLength(int li, int state) const {
    AnimationClip* clip = StateClip(li, state);
    return clip != nullptr && clip->length() > 0.0f ? clip->length() : 1.0f;
}

float Animator::StateSpeed(int li, int state) const {
    const AnimatorStateData& s = stateMachine()->layers()[li].states[state];
    // A negative index means that no parameter scales the speed.
    const float multiplier = s.speedParameter >= 0 ? values_[s.speedParameter].f : 1.0f;
    return s.speed * multiplier;
}

// Length, looping and events all take their clip from here, so they agree on the one the
// controller resolves. A negative state, as in a layer with no transition running, has no clip.
AnimationClip* Animator::StateClip(int li, int state) const {
    const AnimatorController* sm = stateMachine();
    if (sm == nullptr || state < 0) {
        return nullptr;
    }
    AnimationClip* original = sm->layers()[li].states[state].clip;
    return controller_ ? controller_->ResolveClip(original) : original;
}

AnimatorStateInfo Animator::MakeInfo(int li, const StateRun& run) const {
    AnimatorStateInfo info;
    const AnimatorController* sm = stateMachine();
    if (sm == nullptr || run.state < 0) {
        return info;
    }
    const AnimatorStateData& s = sm->layers()[li].states[run.state];
    info.shortNameHash_ = s.nameHash;
    info.fullPathHash_ = s.fullPathHash;
    info.tagHash_ = s.tagHash;
    info.normalizedTime_ = run.normalizedTime;
    info.speed_ = s.speed;
    info.speedMultiplier_ = s.speedParameter >= 0 ? values_[s.speedParameter].f : 1.0f;
    // The reported length is the playing time at the state's speed: a 2 second clip at 0.5 reports
    // 4 seconds. A stopped state reports the plain length instead of dividing by zero. The
    // animator's own speed_ isn't included.
    const float rate = std::fabs(info.speed_ * info.speedMultiplier_);
    info.length_ = StateLength(li, run.state) / (rate > 0.0f ? rate : 1.0f);
    AnimationClip* clip = StateClip(li, run.state);
    info.loop_ = clip != nullptr && clip->isLooping();
    return info;
}

void Animator::Notify(Moment moment, int li, const StateRun& run) {
    if (run.state < 0 || li >= layerCount() || run.state >= static_cast<int>(layers_[li].behaviours.size())) {
        return;
    }
    // Taken once before the callbacks, so every behaviour in the list gets the same values even if
    // an earlier one changes a parameter.
    const AnimatorStateInfo info = MakeInfo(li, run);
    // Raw pointers into this animator's own list: it only changes in Initialize, which waits
    // (reinitialize_) while an update runs; a manual Update from a callback returns at once.
    std::vector<StateMachineBehaviour*> list;
    for (auto& b : layers_[li].behaviours[run.state]) {
        list.push_back(b.get());
    }
    for (StateMachineBehaviour* b : list) {
        // Once a callback has asked for a rebuild, the remaining behaviours are skipped, as their
        // state is about to be replaced.
        if (reinitialize_) {
            return;
        }
        try {
            switch (moment) {
            case Moment::Enter:
                b->OnStateEnter(*this, info, li);
                break;
            case Moment::Update:
                b->OnStateUpdate(*this, info, li);
                break;
            case Moment::Exit:
                b->OnStateExit(*this, info, li);
                break;
            }
        } catch (const std::exception& e) {
            // One failing behaviour is logged, and those after it still get the call.
            Debug::LogException(e, this);
        }
    }
}

// --- Reading the state ---

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount() || stateMachine() == nullptr) {
        return {};
    }
    return MakeInfo(layerIndex, layers_[layerIndex].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount() || stateMachine() == nullptr) {
        return {};
    }
    // Outside a transition the next state is negative, and MakeInfo returns a default info for it.
    return MakeInfo(layerIndex, layers_[layerIndex].next);
}

bool Animator::IsInTransition(int layerIndex) const {
    // A next state that isn't negative is the only mark of a running transition; code that ends
    // one must reset next.
    return layerIndex >= 0 && layerIndex < layerCount() && layers_[layerIndex].next.state >= 0;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layerIndex) const {
    AnimatorTransitionInfo info;
    if (!IsInTransition(layerIndex)) {
        return info;
    }
    const LayerRun& L = layers_[layerIndex];
    const AnimatorLayerData& data = stateMachine()->layers()[layerIndex];
    // For layer "Base" going from "Idle" to "Run", the hashed texts are "Idle -> Run" and
    // "Base.Idle -> Base.Run". An any-state transition uses "AnyState" as its source, whatever
    // state it left.
    info.source = L.transitionFromAnyState ? "AnyState" : data.states[L.current.state].name;
    info.destination = data.states[L.next.state].name;
    info.nameHash = StringToHash(info.source + " -> " + info.destination);
    info.fullPathHash =
        StringToHash(data.name + "." + info.source + " -> " + data.name + "." + info.destination);
    info.duration = L.transitionDuration;
    info.normalizedTime = L.transitionDuration > 0.0f ? L.transitionTime / L.transitionDuration : 1.0f;
    info.anyState = L.transitionFromAnyState;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount() || stateMachine() == nullptr) {
        return {};
    }
    const LayerRun& L = layers_[layerIndex];
    AnimationClip* clip = StateClip(layerIndex, L.current.state);
    if (clip == nullptr) {
        return {};
    }
    // The outgoing clip fades as the incoming one rises: 0.1 seconds into a 0.4 second transition,
    // this gives 0.75 and GetNextAnimatorClipInfo 0.25. The layer's weight isn't multiplied in.
    const float weight = L.next.state >= 0 && L.transitionDuration > 0.0f
                             ? 1.0f - L.transitionTime / L.transitionDuration
                             : 1.0f;
    return {AnimatorClipInfo{clip, weight}};
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layerIndex) const {
    // Also rejects a bad layer index, so the access below needs no check of its own.
    if (!IsInTransition(layerIndex)) {
        return {};
    }
    const LayerRun& L = layers_[layerIndex];
    AnimationClip* clip = StateClip(layerIndex, L.next.state);
    if (clip == nullptr) {
        return {};
    }
    return {
        AnimatorClipInfo{clip, L.transitionDuration > 0.0f ? L.transitionTime / L.transitionDuration : 1.0f}};
}

} // namespace engine
