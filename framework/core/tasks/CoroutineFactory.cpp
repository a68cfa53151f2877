/*
 * Starts routines on this component and builds chaining and waiting out of small polling routines,
 * which all end up in the engine's own StartCoroutine. One static reference names the process-wide
 * component; Awake or Instance fills it, whichever comes first.
 */
#include "framework/core/tasks/CoroutineFactory.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"

#include <memory>

namespace fw {

namespace {
// Held as the interface so that resolving it checks the object's type: a handle kept from an engine
// that is gone must not read as some other object of a later engine.
engine::Ref<ICoroutineFactory> s_instance;

CoroutineFactory* Resolve() {
    return dynamic_cast<CoroutineFactory*>(s_instance.get());
}
} // namespace

// A further component leaves a living instance in place; once that one is gone, the next to wake
// takes over.
void CoroutineFactory::Awake() {
    if (Resolve() == nullptr) {
        s_instance = engine::Ref<ICoroutineFactory>(this);
    }
}

CoroutineFactory* CoroutineFactory::Instance() {
    if (CoroutineFactory* existing = Resolve()) {
        return existing;
    }
    engine::GameObject* go = engine::GameObject::Create("CoroutineFactory");
    engine::Object::DontDestroyOnLoad(go);
    CoroutineFactory* factory = go->AddComponent<CoroutineFactory>();
    s_instance = engine::Ref<ICoroutineFactory>(factory);
    return factory;
}

engine::Coroutine CoroutineFactory::StartCoroutine(engine::RoutineFactory routineFactory) {
    Debugger::Assert(static_cast<bool>(routineFactory), "serialAction parameter cannot be null!");
    // The factory is called right here, so an error it throws while making the routine reaches the
    // caller.
    return engine::MonoBehaviour::StartCoroutine(routineFactory());
}

engine::Coroutine CoroutineFactory::StartCoroutine(EnumerableActionPtr<> action) {
    Debugger::Assert(action != nullptr, "serialAction parameter cannot be null!");
    return StartCoroutine(engine::RoutineFactory([action] { return action->Run(); }));
}

engine::Routine CoroutineFactory::_Concat(engine::Coroutine first, engine::Coroutine second) {
    co_yield first;
    co_yield second;
}

engine::Coroutine CoroutineFactory::Concat(engine::Coroutine first, engine::Coroutine second) {
    return engine::MonoBehaviour::StartCoroutine(_Concat(std::move(first), std::move(second)));
}

// The predicate is tested before the clock, so it runs at least once even with a zero or negative
// time-out. With a first step at 10.0 and a time-out of 2, polling stops at the first frame at or
// after 12.0. The routine ends the same way in both cases, so a waiter must ask the predicate
// which it was.
engine::Routine CoroutineFactory::WaitRoutine(std::function<bool()> predicate, float timeout) {
    const float deadline = engine::Time::realtimeSinceStartup() + timeout;
    while (!predicate() && engine::Time::realtimeSinceStartup() < deadline) {
        co_yield nullptr;
    }
}

engine::Routine CoroutineFactory::WaitRoutine(std::function<bool()> predicate) {
    while (!predicate()) {
        co_yield nullptr;
    }
}

engine::Coroutine CoroutineFactory::StartWaitOn(std::function<bool()> predicate, float timeout) {
    return engine::MonoBehaviour::StartCoroutine(WaitRoutine(std::move(predicate), timeout));
}

engine::Coroutine CoroutineFactory::StartWaitOn(std::function<bool()> predicate) {
    return engine::MonoBehaviour::StartCoroutine(WaitRoutine(std::move(predicate)));
}

// Only watches: the task must be started elsewhere, and the wait goes on until its state is Done.
// The captured pointer keeps the task alive meanwhile.
engine::Coroutine CoroutineFactory::Wait(TaskPtr task) {
    return StartWaitOn([task] { return task->State() == TaskState::Done; });
}

engine::Coroutine CoroutineFactory::Wait(TaskPtr task, float timeout) {
    return StartWaitOn([task] { return task->State() == TaskState::Done; }, timeout);
}

engine::Coroutine CoroutineFactory::StartWait(TaskPtr task) {
    // A CoroutineTask sets a new deadline only for a time-out above 0, so -1 leaves its deadline
    // as it was.
    return StartWait(std::move(task), -1.0f);
}

engine::Coroutine CoroutineFactory::StartWait(TaskPtr task, float timeout) {
    // The flag is shared because both lambdas outlive this call. The time-out goes to the task
    // alone; a Timeout ending sets the flag like any other and so releases the waiter.
    auto ended = std::make_shared<bool>(false);
    engine::Coroutine waiter = StartWaitOn([ended] { return *ended; });
    task->Start([ended](TaskEnding) { *ended = true; }, timeout);
    return waiter;
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::CoroutineFactory)
