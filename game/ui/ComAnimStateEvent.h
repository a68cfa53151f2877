#pragma once
// ComAnimStateEvent: a behaviour on an animator state (set in the controller's data with its
// "stateName") that tells the game when that state is entered, while it plays and when it is left:
// a training run waits for its jump to land, a popup for its intro to end. Listeners add and remove
// themselves on the class-wide events, which belong to the running engine's world. Each animator
// owns its instances.

#include "runtime/base/Event.h"
#include "runtime/engine/anim/StateMachineBehaviour.h"

#include <string>

namespace game {

class ComAnimStateEvent : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "game::ComAnimStateEvent";
    // (animator, state info, state name); the animator is valid during the call only.
    using StateEvent = base::Event<engine::Animator&, const engine::AnimatorStateInfo&, const std::string&>;

    std::string stateName;

    static StateEvent& animStateEnterEvent();
    static StateEvent& animStateUpdateEvent();
    static StateEvent& animStateExitEvent();

    // Reads "stateName" (a text; missing: the state raises with an empty name).
    void Configure(const nlohmann::json& config) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

} // namespace game
