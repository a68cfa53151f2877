/*
 * Forwards an animator's state callbacks to three class-wide events, so a listener hears the
 * callbacks of each instance and tells the states apart by the name passed along. Configure takes
 * that name from the controller's data, and the three callbacks only read it.
 */
#include "game/ui/ComAnimStateEvent.h"

#include "studio/core/singleton/SingletonWorld.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace game {

namespace {
struct StateEvents {
    ComAnimStateEvent::StateEvent enter;
    ComAnimStateEvent::StateEvent update;
    ComAnimStateEvent::StateEvent exit;
};
// The accessors below return references into this one set, so adding a listener and raising an
// event meet on the same object.
StateEvents& Events() { return studio::detail::World<StateEvents>(); }

// The constant exists only so that its initialiser runs and registers the type; its value is not
// read.
const bool kRegistered = [] {
    engine::StateMachineBehaviour::RegisterType<ComAnimStateEvent>(ComAnimStateEvent::kTypeName);
    return true;
}();
} // namespace

ComAnimStateEvent::StateEvent& ComAnimStateEvent::animStateEnterEvent() { return Events().enter; }
ComAnimStateEvent::StateEvent& ComAnimStateEvent::animStateUpdateEvent() { return Events().update; }
ComAnimStateEvent::StateEvent& ComAnimStateEvent::animStateExitEvent() { return Events().exit; }

void ComAnimStateEvent::Configure(const nlohmann::json& config) {
    auto it = config.find("stateName");
    if (it == config.end()) {
        return;
    }
    // A number or a null under the key throws and leaves stateName as it was.
    if (!it->is_string()) {
        throw std::runtime_error("ComAnimStateEvent: \"stateName\" must be a text");
    }
    stateName = it->get<std::string>();
}

void ComAnimStateEvent::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                     int) {
    animStateEnterEvent().Invoke(animator, stateInfo, stateName);
}

void ComAnimStateEvent::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                      int) {
    animStateUpdateEvent().Invoke(animator, stateInfo, stateName);
}

void ComAnimStateEvent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                    int) {
    animStateExitEvent().Invoke(animator, stateInfo, stateName);
}

} // namespace game
