/*
 * Keeps one table of behaviour factories, shared by all engines in the process, and makes
 * instances from it by name. The built-in StateEventBehaviour turns its three callbacks into one
 * event each, sent through Raise to the animator's listeners and then to the engine-wide ones.
 */
#include "runtime/engine/anim/StateMachineBehaviour.h"

#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorSystem.h"
#include "runtime/engine/core/Engine.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace engine {

namespace {

// Built on first use, so RegisterType also works from static initialisers in other files. The
// built-in type is present from the start, and std::less<> lets a string_view be looked up without
// making a string.
std::map<std::string, StateMachineBehaviour::Factory, std::less<>>& Types() {
    static std::map<std::string, StateMachineBehaviour::Factory, std::less<>> types = [] {
        std::map<std::string, StateMachineBehaviour::Factory, std::less<>> t;
        t[StateEventBehaviour::kTypeName] = [] {
            return std::unique_ptr<StateMachineBehaviour>(std::make_unique<StateEventBehaviour>());
        };
        return t;
    }();
    return types;
}

std::string_view BareName(std::string_view name) {
    const auto colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

} // namespace

void StateMachineBehaviour::RegisterType(const std::string& typeName, Factory factory) {
    Types()[typeName] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(std::string_view typeName) {
    auto& types = Types();
    // A full-name match wins outright; bare names are compared only when it fails. With "a::X" and
    // "b::X" registered, "X" gives null but "a::X" still works.
    if (auto it = types.find(typeName); it != types.end()) {
        return it->second();
    }
    const Factory* found = nullptr;
    for (const auto& [name, factory] : types) {
        if (BareName(name) == typeName) {
            if (found != nullptr) {
                return nullptr; // ambiguous
            }
            found = &factory;
        }
    }
    return found ? (*found)() : nullptr;
}

void StateEventBehaviour::Configure(const nlohmann::json& config) {
    auto it = config.find("stateName");
    // A missing name and one that is not text are refused alike.
    if (it == config.end() || !it->is_string()) {
        throw std::runtime_error("a state event behaviour needs a \"stateName\" text");
    }
    stateName_ = it->get<std::string>();
}

void StateEventBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
    Raise(AnimatorStateEvent::Kind::Enter, animator, info, layer);
}

void StateEventBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) {
    Raise(AnimatorStateEvent::Kind::Update, animator, info, layer);
}

void StateEventBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) {
    Raise(AnimatorStateEvent::Kind::Exit, animator, info, layer);
}

void StateEventBehaviour::Raise(AnimatorStateEvent::Kind kind, Animator& animator,
                                const AnimatorStateInfo& info, int layer) {
    AnimatorStateEvent event{kind, &animator, info, layer, stateName_};
    animator.stateEvent.Invoke(event);
    // Without a current engine or an AnimatorSystem, only the animator's own listeners hear the
    // event.
    if (Engine* engine = Engine::Current()) {
        if (AnimatorSystem* system = engine->FindService<AnimatorSystem>()) {
            system->stateEvent.Invoke(event);
        }
    }
}

} // namespace engine
