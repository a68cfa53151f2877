#include "runtime/engine/core/MonoBehaviour.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/RoutineRunner.h"

namespace engine {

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
