/*
 * Starts and stops routines through the current engine's runner, with this behaviour's handle as
 * the owner, and builds delayed calls on top. Invoke and InvokeRepeating both run CallLater under
 * one shared name, which is what CancelInvoke stops; invokes_ holds the handles so that IsInvoking
 * can answer.
 */
#include "runtime/engine/core/MonoBehaviour.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/RoutineRunner.h"
#include "runtime/engine/routines/YieldValue.h"

namespace engine {

namespace {
constexpr const char* kInvokeRoutineName = "MonoBehaviour.Invoke";

// Parameters are taken by value because the routine outlives the call that made it and must own
// them. With delay 2 and repeatRate 0.5 the action runs at about 2, 2.5 and 3 seconds; with
// repeatRate 0 it runs once and the routine ends.
Routine CallLater(std::function<void()> action, float delay, float repeatRate) {
    co_yield WaitForSeconds{delay};
    for (;;) {
        action();
        if (repeatRate <= 0.0f) {
            co_return;
        }
        co_yield WaitForSeconds{repeatRate};
    }
}
} // namespace

Coroutine MonoBehaviour::StartCoroutine(Routine routine, std::string name) {
    Engine* engine = Engine::Current();
    GameObject* go = gameObject();
    if (engine == nullptr || go == nullptr) {
        Debug::LogError("StartCoroutine on '" + Object::name() + "' needs an engine and a game object");
        return Coroutine();
    }
    if (!go->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + go->name() +
                            "' is inactive!",
                        this);
        return Coroutine();
    }
    return engine->routines().Start(handle(), std::move(routine), std::move(name));
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
    if (Engine* engine = Engine::Current()) {
        engine->routines().Stop(routine);
    }
}

void MonoBehaviour::StopCoroutine(std::string_view name) {
    if (Engine* engine = Engine::Current()) {
        engine->routines().Stop(handle(), name);
    }
}

void MonoBehaviour::StopAllCoroutines() {
    if (Engine* engine = Engine::Current()) {
        engine->routines().StopAll(handle());
    }
}

} // namespace engine

namespace engine {

void MonoBehaviour::Invoke(std::function<void()> action, float delay) {
    if (action) {
        // Finished handles are dropped before each addition, so the list does not grow with every
        // call ever made.
        std::erase_if(invokes_, [](const Coroutine& c) { return c.IsFinished(); });
        invokes_.push_back(StartCoroutine(CallLater(std::move(action), delay, 0.0f), kInvokeRoutineName));
    }
}

void MonoBehaviour::InvokeRepeating(std::function<void()> action, float delay, float repeatRate) {
    if (action) {
        std::erase_if(invokes_, [](const Coroutine& c) { return c.IsFinished(); });
        // A negative or NaN rate becomes 0, which means a single call.
        invokes_.push_back(StartCoroutine(
            CallLater(std::move(action), delay, repeatRate > 0.0f ? repeatRate : 0.0f), kInvokeRoutineName));
    }
}

void MonoBehaviour::CancelInvoke() {
    // This stops by name, so a routine that a script started under the same name on this behaviour
    // stops too.
    StopCoroutine(std::string_view(kInvokeRoutineName));
    invokes_.clear();
}

bool MonoBehaviour::IsInvoking() const {
    for (const Coroutine& c : invokes_) {
        if (!c.IsFinished()) {
            return true;
        }
    }
    return false;
}

} // namespace engine
