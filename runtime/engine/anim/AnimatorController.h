#pragma once
// AnimatorController: a state machine of animation states, read from a JSON resource
// (Resources::Load<AnimatorController>("Animator/HorseCompetition") reads
// Animator/HorseCompetition.json). The controller holds only data; each Animator playing it keeps
// its own parameter values, state times and behaviour instances. It owns its clips.
//
//   { "parameters": [ {"name": "moveSpeed", "type": "Float", "default": 0},
//                     {"name": "DoJump", "type": "Trigger"} ],
//     "clips": [ {"name": "horse@run", "length": 0.8, "loop": true,
//                 "events": [ {"normalizedTime": 0.5, "function": "Step", "int": 1} ]} ],
//     "layers": [ {"name": "Base Layer", "defaultState": "standby",
//        "states": [ {"name": "standby", "length": 1, "loop": true, "speed": 1, "tag": "",
//                     "speedParameter": "", "clip": "<clip name; default the state name>",
//                     "events": [...], "behaviours": [ {"type": "engine::StateEventBehaviour",
//                                                       "stateName": "standby"} ],
//                     "transitions": [ {"to": "run", "conditions": [
//                          {"parameter": "moveSpeed", "mode": "Greater", "threshold": 0.1}],
//                          "hasExitTime": false, "exitTime": 0.9, "duration": 0.25,
//                          "fixedDuration": true, "offset": 0} ] } ],
//        "anyStateTransitions": [ {"to": "pant", "conditions": [{"parameter": "DoPant", "mode": "If"}],
//                                  "canTransitionToSelf": false} ] } ] }
//
// A state without a "clip" uses the clip of its own name from "clips", or else a clip made from
// its "length" (default 1), "loop" and "events". Condition modes: If, IfNot (bool, trigger),
// Greater, Less (float, int), Equals, NotEqual (int). "to" may also be "Exit" (back to the default
// state). Faults in the data make the load fail with a log line naming the fault.

#include "runtime/engine/anim/AnimatorStateInfo.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    int parameter = -1; // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    int destination = -1; // state index in the layer; kExitState for "Exit"
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool hasFixedDuration = true;
    float offset = 0.0f;
    bool canTransitionToSelf = true; // any-state transitions only

    static constexpr int kExitState = -2;
};

struct AnimatorStateData {
    std::string name;
    std::string tag;
    AnimationClip* clip = nullptr; // owned by the controller
    float speed = 1.0f;
    int speedParameter = -1;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<nlohmann::json> behaviours; // entries with "type"; instantiated per animator
    int nameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
};

struct AnimatorLayerData {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    // The state's index, by name or "<layer>.<state>" hash; -1 when none.
    int FindState(int hash) const;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    AnimatorController();
    ~AnimatorController() override;

    std::string GetTypeName() const override { return "engine::AnimatorController"; }

    std::vector<AnimationClip*> animationClips() const override;
    const AnimatorController* stateMachine() const override { return this; }

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayerData>& layers() const { return layers_; }
    // The parameter's index by hash; -1 when none.
    int FindParameter(int hash) const;
    // The clip of that name; null when none.
    AnimationClip* FindClip(std::string_view name) const;

    // Fills the controller from its JSON description; throws std::runtime_error naming the fault.
    static void ReadJson(const nlohmann::json& json, AnimatorController& controller);

private:
    void FreeClips();

    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorLayerData> layers_;
    std::vector<ObjectHandle> clips_; // in the registry, freed with the controller
};

} // namespace engine
