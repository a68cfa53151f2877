/*
 * Turns the JSON description of a state machine into plain data that animators read, and looks up
 * its states, parameters and clips. Reading goes parameters, clips, layers, because conditions and
 * speed parameters are stored as indices into the parameters and states point at clips that must
 * already exist. Names are matched by hash for parameters and states, and by text for clips. The
 * object registry holds the clips; the controller keeps their handles to free them, while the
 * states keep bare pointers to the same clips. Any fault found on the way is thrown with the place
 * it occurred in.
 */
#include "runtime/engine/anim/AnimatorController.h"

#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ObjectRegistry.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error(why);
}

// A missing key gives the fallback, but a key that is present with the wrong type is a fault, so a
// mistyped value can't pass as the default.
float Number(const json& j, const char* key, float fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) {
        return fallback;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        Fail(where + ": \"" + key + "\" must be a finite number");
    }
    return it->get<float>();
}

// Required only asks that the key is there: an empty text still passes. For an optional key the
// caller can't tell a missing one from an empty one, and the callers treat both as not given.
std::string Text(const json& j, const char* key, const std::string& where, bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) {
            Fail(where + " needs a \"" + key + "\" text");
        }
        return {};
    }
    if (!it->is_string()) {
        Fail(where + ": \"" + key + "\" must be a text");
    }
    return it->get<std::string>();
}

// Returns a reference into j, so j must outlive its use. The shared static empty list lets a
// missing key also return a reference that stays valid after the call.
const json& List(const json& j, const char* key, const std::string& where) {
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end()) {
        return empty;
    }
    if (!it->is_array()) {
        Fail(where + ": \"" + key + "\" must be a list");
    }
    return *it;
}

// The match is exact, including case: "if" or "greater" is a fault.
AnimatorConditionMode ModeOf(const std::string& text, const std::string& where) {
    static const std::pair<const char*, AnimatorConditionMode> modes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, mode] : modes) {
        if (text == name) {
            return mode;
        }
    }
    Fail(where + ": unknown condition mode \"" + text + "\"");
}

} // namespace

AnimatorController::AnimatorController() = default;

AnimatorController::~AnimatorController() {
    FreeClips();
}

// Goes through handles, so a clip is only given back while a registry is current; without one the
// handles are just forgotten. The clip pointers in the layers' states must not be used after this,
// which is why ReadJson clears the layers right behind it.
void AnimatorController::FreeClips() {
    ObjectRegistry* reg = ObjectRegistry::Current();
    for (ObjectHandle h : clips_) {
        if (reg != nullptr) {
            reg->Free(h);
        }
    }
    clips_.clear();
}

// One hash serves for both forms, "standby" and "Base Layer.standby". The lowest index wins if
// several states match.
int AnimatorLayerData::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Resolves the handles anew at each call and leaves out those that no longer lead to a clip, so
// the list can be shorter than clips_. The order is that of reading.
std::vector<AnimationClip*> AnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    ObjectRegistry* reg = ObjectRegistry::Current();
    for (ObjectHandle h : clips_) {
        if (auto* clip = reg ? dynamic_cast<AnimationClip*>(reg->Resolve(h)) : nullptr) {
            out.push_back(clip);
        }
    }
    return out;
}

// The index returned is what conditions and speed parameters store, so the order of parameters_
// must not change once the layers are read.
int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (Animator::StringToHash(parameters_[i].name) == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (AnimationClip* clip : animationClips()) {
        if (clip->name() == name) {
            return clip;
        }
    }
    return nullptr;
}

// Replaces all content of the controller. The old content is dropped before the new is read, so a
// throw midway leaves what was read up to then; clips already added stay listed in clips_ and are
// freed by the next read or the destructor.
void AnimatorController::ReadJson(const json& j, AnimatorController& c) {
    if (!j.is_object()) {
        Fail("an animator controller must be a JSON object");
    }
    ObjectRegistry* reg = ObjectRegistry::Current();
    if (reg == nullptr) {
        Fail("an animator controller needs an engine for its clips");
    }
    c.FreeClips();
    c.parameters_.clear();
    c.layers_.clear();

    for (const json& p : List(j, "parameters", "parameters")) {
        if (!p.is_object()) {
            Fail("every parameter must be an object");
        }
        AnimatorControllerParameter param;
        param.name = Text(p, "name", "a parameter", true);
        const std::string where = "parameter \"" + param.name + "\"";
        const std::string type = Text(p, "type", where, false);
        // A parameter without a type is a Float.
        if (type == "Float" || type.empty()) {
            param.type = AnimatorControllerParameterType::Float;
            param.defaultFloat = Number(p, "default", 0.0f, where);
        } else if (type == "Int") {
            param.type = AnimatorControllerParameterType::Int;
            // The default is read as a float and cut towards zero: 2.9 gives 2.
            param.defaultInt = static_cast<int>(Number(p, "default", 0.0f, where));
        } else if (type == "Bool") {
            param.type = AnimatorControllerParameterType::Bool;
            param.defaultBool = p.value("default", false);
        } else if (type == "Trigger") {
            param.type = AnimatorControllerParameterType::Trigger;
        } else {
            Fail(where + ": unknown type \"" + type + "\"");
        }
        // Checked before the parameter is added, or it would find itself. The comparison is by
        // hash, since the hash is the only key used to find a parameter later.
        if (c.FindParameter(Animator::StringToHash(param.name)) >= 0) {
            Fail(where + " is defined twice");
        }
        c.parameters_.push_back(std::move(param));
    }

    // The spec may be an entry of "clips" or a whole state, whose own "name" is not always the
    // clip's. Setting the name again after ReadJson makes the given one hold whatever the spec
    // says. The handle is recorded at once, so the clip is freed with the controller even if a
    // later fault stops the reading.
    auto addClip = [&](const json& spec, const std::string& name) -> AnimationClip* {
        auto clip = std::make_unique<AnimationClip>();
        clip->set_name(name);
        AnimationClip::ReadJson(spec, *clip);
        clip->set_name(name);
        Object* added = reg->Add(std::move(clip));
        c.clips_.push_back(added->handle());
        return static_cast<AnimationClip*>(added);
    };
    for (const json& spec : List(j, "clips", "clips")) {
        const std::string name = Text(spec, "name", "a clip", true);
        if (c.FindClip(name) != nullptr) {
            Fail("clip \"" + name + "\" is defined twice");
        }
        addClip(spec, name);
    }

    // Works from the names of all the layer's states, not from the states built so far, so a
    // transition may lead to a state further down the list or to its own state.
    auto readTransition = [&](const json& t, const std::string& where, const AnimatorLayerData& layer,
                              const std::vector<std::string>& stateNames) {
        if (!t.is_object()) {
            Fail(where + ": every transition must be an object");
        }
        AnimatorStateTransition tr;
        const std::string to = Text(t, "to", where + " transition", true);
        // Tested before the state names, so "Exit" always means the way back to the default state.
        if (to == "Exit") {
            tr.destination = AnimatorStateTransition::kExitState;
        } else {
            for (std::size_t i = 0; i < stateNames.size(); ++i) {
                if (stateNames[i] == to) {
                    tr.destination = static_cast<int>(i);
                }
            }
            // The destination starts at -1 and stays there when no name matched; kExitState is
            // negative too, but is handled in the other branch.
            if (tr.destination < 0) {
                Fail(where + ": transition to unknown state \"" + to + "\" in layer \"" + layer.name + "\"");
            }
        }
        const std::string twhere = where + " -> " + to;
        for (const json& cond : List(t, "conditions", twhere)) {
            if (!cond.is_object()) {
                Fail(twhere + ": every condition must be an object");
            }
            AnimatorCondition ac;
            const std::string param = Text(cond, "parameter", twhere + " condition", true);
            ac.parameter = c.FindParameter(Animator::StringToHash(param));
            if (ac.parameter < 0) {
                Fail(twhere + ": unknown parameter \"" + param + "\"");
            }
            const auto type = c.parameters_[ac.parameter].type;
            const bool flag = type == AnimatorControllerParameterType::Bool ||
                              type == AnimatorControllerParameterType::Trigger;
            const std::string mode = Text(cond, "mode", twhere, false);
            // Without a mode, a bool or trigger must be set and a number must be greater than the
            // threshold. With {"parameter": "moveSpeed"} alone, that reads as moveSpeed Greater 0.
            ac.mode = mode.empty() ? (flag ? AnimatorConditionMode::If : AnimatorConditionMode::Greater)
                                   : ModeOf(mode, twhere);
            const bool flagMode =
                ac.mode == AnimatorConditionMode::If || ac.mode == AnimatorConditionMode::IfNot;
            // Bool and trigger take only If and IfNot, numbers only the other four, and a Float
            // neither Equals nor NotEqual, since exact comparison of floats is unreliable. So Less
            // on a Bool fails, and Equals passes on an Int only.
            if (flag != flagMode ||
                (type == AnimatorControllerParameterType::Float &&
                 (ac.mode == AnimatorConditionMode::Equals || ac.mode == AnimatorConditionMode::NotEqual))) {
                Fail(twhere + ": mode \"" + mode + "\" does not fit parameter \"" + param + "\"");
            }
            ac.threshold = Number(cond, "threshold", 0.0f, twhere);
            tr.conditions.push_back(ac);
        }
        tr.hasExitTime = t.value("hasExitTime", false);
        tr.exitTime = Number(t, "exitTime", 1.0f, twhere);
        tr.duration = Number(t, "duration", 0.0f, twhere);
        tr.hasFixedDuration = t.value("fixedDuration", true);
        tr.offset = Number(t, "offset", 0.0f, twhere);
        tr.canTransitionToSelf = t.value("canTransitionToSelf", true);
        if (tr.duration < 0.0f || tr.exitTime < 0.0f) {
            Fail(twhere + ": duration and exit time can't be negative");
        }
        // With neither, nothing would decide when the transition starts.
        if (!tr.hasExitTime && tr.conditions.empty()) {
            Fail(twhere + ": a transition needs an exit time or a condition");
        }
        return tr;
    };

    const json& layers = List(j, "layers", "layers");
    if (layers.empty()) {
        Fail("an animator controller needs at least one layer");
    }
    for (const json& l : layers) {
        if (!l.is_object()) {
            Fail("every layer must be an object");
        }
        AnimatorLayerData layer;
        layer.name = Text(l, "name", "a layer", false);
        if (layer.name.empty()) {
            // Numbered by the layers already read: an unnamed second layer becomes "Layer 1". The
            // name has to be settled here because it goes into the states' full path hashes.
            layer.name = c.layers_.empty() ? "Base Layer" : "Layer " + std::to_string(c.layers_.size());
        }
        const std::string lwhere = "layer \"" + layer.name + "\"";
        // The first layer has full weight and its "weight" is not read; the others default to 0.
        layer.defaultWeight = c.layers_.empty() ? 1.0f : Number(l, "weight", 0.0f, lwhere);
        const json& states = List(l, "states", lwhere);
        // With at least one state, the default state index 0 is valid when no "defaultState" is
        // given.
        if (states.empty()) {
            Fail(lwhere + " has no state");
        }
        // A first pass collects the names, in the order of the states, so that an index into names
        // is also the index into layer.states that transitions store.
        std::vector<std::string> names;
        for (const json& s : states) {
            if (!s.is_object()) {
                Fail(lwhere + ": every state must be an object");
            }
            names.push_back(Text(s, "name", lwhere + ": a state", true));
            for (std::size_t i = 0; i + 1 < names.size(); ++i) {
                if (names[i] == names.back()) {
                    Fail(lwhere + ": state \"" + names.back() + "\" is defined twice");
                }
            }
        }
        for (std::size_t si = 0; si < states.size(); ++si) {
            const json& s = states[si];
            AnimatorStateData state;
            state.name = names[si];
            const std::string swhere = lwhere + " state \"" + state.name + "\"";
            state.tag = Text(s, "tag", swhere, false);
            state.speed = Number(s, "speed", 1.0f, swhere);
            const std::string speedParam = Text(s, "speedParameter", swhere, false);
            if (!speedParam.empty()) {
                state.speedParameter = c.FindParameter(Animator::StringToHash(speedParam));
                if (state.speedParameter < 0 ||
                    c.parameters_[state.speedParameter].type != AnimatorControllerParameterType::Float) {
                    Fail(swhere + ": speed parameter \"" + speedParam + "\" is not a float parameter");
                }
            }
            const std::string clipName = Text(s, "clip", swhere, false);
            // A clip made here joins the controller's clips, so later states can share it. If
            // states A and B both name clip "x" and "clips" lacks it, A's data makes "x" and B
            // then finds it; B's own "length" and "events" are not used.
            state.clip = c.FindClip(clipName.empty() ? state.name : clipName);
            if (state.clip == nullptr) {
                state.clip = addClip(s, clipName.empty() ? state.name : clipName);
            }
            for (const json& b : List(s, "behaviours", swhere)) {
                if (!b.is_object() || !b.contains("type") || !b["type"].is_string()) {
                    Fail(swhere + ": every behaviour needs a \"type\" text");
                }
                // Kept as JSON, with only the "type" checked here, because each animator makes its
                // own instances from it.
                state.behaviours.push_back(b);
            }
            for (const json& t : List(s, "transitions", swhere)) {
                state.transitions.push_back(readTransition(t, swhere, layer, names));
            }
            state.nameHash = Animator::StringToHash(state.name);
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            state.tagHash = Animator::StringToHash(state.tag);
            layer.states.push_back(std::move(state));
        }
        // The order of the list is kept, as it decides which transition is tried first.
        for (const json& t : List(l, "anyStateTransitions", lwhere)) {
            layer.anyStateTransitions.push_back(readTransition(t, lwhere + " any state", layer, names));
        }
        const std::string def = Text(l, "defaultState", lwhere, false);
        if (!def.empty()) {
            // Needs the states and their hashes in place, so it comes after the loop. It accepts
            // the plain name or "<layer>.<state>".
            layer.defaultState = layer.FindState(Animator::StringToHash(def));
            if (layer.defaultState < 0) {
                Fail(lwhere + ": unknown default state \"" + def + "\"");
            }
        }
        c.layers_.push_back(std::move(layer));
    }
}

} // namespace engine
