#pragma once
// A routine factory: starts routines on its component and waits on tasks. Every operation returns
// the handle of the routine it started; another routine can yield that handle to wait for its end.

#include "framework/core/tasks/IEnumerableAction.h"
#include "framework/core/tasks/ITask.h"
#include "runtime/engine/routines/Coroutine.h"
#include "runtime/engine/routines/Routine.h"

namespace fw {

class ICoroutineFactory {
public:
    virtual ~ICoroutineFactory() = default;
    // Starts the routine the factory makes; its first step runs inside the call.
    virtual engine::Coroutine StartCoroutine(engine::RoutineFactory routineFactory) = 0;
    virtual engine::Coroutine StartCoroutine(EnumerableActionPtr<> action) = 0;
    // Waits for the first routine to end, then for the second. Both must be running already.
    virtual engine::Coroutine Concat(engine::Coroutine first, engine::Coroutine second) = 0;
    // Starts the task and ends once it has reported an ending.
    virtual engine::Coroutine StartWait(TaskPtr task) = 0;
    virtual engine::Coroutine StartWait(TaskPtr task, float timeout) = 0;
    // Ends when the task is Done; does not start it.
    virtual engine::Coroutine Wait(TaskPtr task) = 0;
    // Also ends once the time-out (real seconds) has passed; 0 or less ends in the first step.
    virtual engine::Coroutine Wait(TaskPtr task, float timeout) = 0;
};

} // namespace fw
