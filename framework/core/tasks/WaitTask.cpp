/*
 * Runs a wait either as a coroutine on the factory's component or inline. Start notes the real
 * start time and hands the factory a routine that yields for the seconds, then once for each
 * frame, then sets Done and raises the done handlers. Handle steps the same routine to its end
 * without the engine.
 */
#include "framework/core/tasks/WaitTask.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/InlineStepper.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace fw {

WaitTask::WaitTask(ICoroutineFactory* coroutineFactory, float time, int frames)
    : _time(time), _frames(frames), _coroutineFactory(coroutineFactory) {}

ITask<>& WaitTask::Start(DoneHandler handler, float timeout) {
    _done.Subscribe(std::move(handler));
    return Start(timeout);
}

ITask<>& WaitTask::Start(float /*timeout*/) {
    _state = TaskState::Started;
    _startTime = engine::Time::realtimeSinceStartup();
    ICoroutineFactory* factory = _coroutineFactory.get();
    if (factory == nullptr) {
        CoreLogger::LogError(LoggerModules::Tasks,
                             "wait task cannot start: the component that runs it is gone");
        return *this;
    }
    // The routine outlives this call, so it needs an owning pointer; a task on the stack has none
    // and gives null here.
    auto self = std::static_pointer_cast<WaitTask>(weak_from_this().lock());
    if (!self) {
        throw std::logic_error(
            "wait task is not owned by a std::shared_ptr; make it with std::make_shared before "
            "starting it");
    }
    factory->StartCoroutine(engine::RoutineFactory([self] { return self->Wait(self); }));
    return *this;
}

TaskEnding WaitTask::Handle() {
    _state = TaskState::Started;
    // No keep-alive is needed, because the routine is finished before this call returns.
    engine::Routine wait = Wait(nullptr);
    InlineStepper stepper(wait);
    while (stepper.Step()) {
    }
    return TaskEnding::Done;
}

float WaitTask::Progress() const {
    if (_time == 0.0f) {
        return 1.0f;
    }
    // A wait of 2 seconds read half a second after its start gives 0.25.
    return std::min(1.0f, (engine::Time::realtimeSinceStartup() - _startTime) / _time);
}

engine::Routine WaitTask::Wait(std::shared_ptr<WaitTask> keepAlive) {
    (void)keepAlive;
    if (_time > 0.0f) {
        co_yield engine::WaitForSeconds{_time};
    }
    for (int i = 0; i < _frames; ++i) {
        co_yield nullptr;
    }
    _state = TaskState::Done;
    _done.Raise(TaskEnding::Done);
}

} // namespace fw
