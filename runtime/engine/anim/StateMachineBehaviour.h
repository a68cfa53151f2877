#pragma once
// StateMachineBehaviour: code attached to an animator state in the controller's data. Each
// animator that plays the controller gets its own instances (made from the registered type name
// and configured from the entry's JSON), and calls them when the state is entered, on every
// animator update while it plays, and when it is left. Owned by the animator.
//
// The built-in StateEventBehaviour ("engine::StateEventBehaviour", {"stateName": "..."}) reports
// the three moments as AnimatorStateEvent with its configured name, on the animator's stateEvent
// and on the engine-wide AnimatorSystem::stateEvent, so components can listen without a class of
// their own. Game code registers its own behaviour types with RegisterType.

#include "runtime/engine/anim/AnimatorStateInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // The data entry's fields ("type" included). Throws std::runtime_error when they do not fit.
    virtual void Configure(const nlohmann::json& config) { (void)config; }

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // Registers a behaviour type under its full name ("game::ComAnimStateEvent"); a bare class
    // name ("ComAnimStateEvent") in the data also finds it when only one type has it. A second
    // registration of a name replaces the first.
    static void RegisterType(const std::string& typeName, Factory factory);
    template <class T> static void RegisterType(const std::string& typeName) {
        RegisterType(typeName, [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
    }
    // A new instance of a registered type, or null when none has the name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);
};

// What a StateEventBehaviour reports.
struct AnimatorStateEvent {
    enum class Kind { Enter, Update, Exit };
    Kind kind = Kind::Enter;
    Animator* animator = nullptr; // valid during the call only
    AnimatorStateInfo stateInfo;
    int layerIndex = 0;
    std::string stateName; // the name configured on the behaviour
};

class StateEventBehaviour : public StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "engine::StateEventBehaviour";

    void Configure(const nlohmann::json& config) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

    const std::string& stateName() const { return stateName_; }

private:
    void Raise(AnimatorStateEvent::Kind kind, Animator& animator, const AnimatorStateInfo& info, int layer);
    std::string stateName_;
};

} // namespace engine
