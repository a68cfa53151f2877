#pragma once
// CoroutineFactory: the engine component that starts routines, chains them and waits on tasks. The
// task factory, the task queue, the kernel and every framework component derived from them are
// routine factories through it; the routines it starts belong to its component and stop with it.
// Its creation step records the process-wide instance and, unlike its base's, does not start the
// dispatcher loop. Owned by the engine.

#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/core/tasks/MonoDispatcher.h"

#include <functional>

namespace fw {

class CoroutineFactory : public MonoDispatcher, public ICoroutineFactory {
    HF_COMPONENT(CoroutineFactory, "fw::CoroutineFactory")
public:
    CoroutineFactory() = default;
    CoroutineFactory(const CoroutineFactory& other) = default;

    // The process-wide factory: the first one created, or, when there is none alive, a new one on a
    // scene object that survives scene loads.
    static CoroutineFactory* Instance();

    using engine::MonoBehaviour::StartCoroutine;
    // Asserts that the factory is given ("serialAction parameter cannot be null!").
    engine::Coroutine StartCoroutine(engine::RoutineFactory routineFactory) override;
    engine::Coroutine StartCoroutine(EnumerableActionPtr<> action) override;
    engine::Coroutine Concat(engine::Coroutine first, engine::Coroutine second) override;
    engine::Coroutine StartWait(TaskPtr task) override;
    engine::Coroutine StartWait(TaskPtr task, float timeout) override;
    engine::Coroutine Wait(TaskPtr task) override;
    engine::Coroutine Wait(TaskPtr task, float timeout) override;

protected:
    // Records the process-wide instance; the dispatcher loop is not started.
    void Awake() override;

private:
    static engine::Routine _Concat(engine::Coroutine first, engine::Coroutine second);
    // Ends when the predicate holds (tested in the first step, then once per frame), or once the real
    // time since start-up reaches the first step's plus the time-out.
    static engine::Routine WaitRoutine(std::function<bool()> predicate, float timeout);
    static engine::Routine WaitRoutine(std::function<bool()> predicate);
    engine::Coroutine StartWaitOn(std::function<bool()> predicate, float timeout);
    engine::Coroutine StartWaitOn(std::function<bool()> predicate);
};

} // namespace fw
