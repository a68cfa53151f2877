/*
 * Drives a list of tasks from a single routine, Controller, which starts a subtask, polls a flag
 * set by that subtask's done handler, and moves on once it is set. Start hands the routine to the
 * coroutine factory to be resumed frame by frame; Handle steps the same routine inside the call.
 * Cancel only sets a flag, which Controller reads at its next poll.
 */
#include "framework/core/tasks/SerializedTask.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/InlineStepper.h"
#include "runtime/engine/time/Time.h"

#include <stdexcept>

namespace fw {

SerializedTask::SerializedTask(ICoroutineFactory* coroutineFactory, std::vector<TaskPtr> tasks)
    : _tasks(std::move(tasks)), _coroutineFactory(coroutineFactory) {}

ITask<>& SerializedTask::Start(DoneHandler handler, float timeout) {
    _done.Subscribe(std::move(handler));
    return Start(timeout);
}

ITask<>& SerializedTask::Start(float timeout) {
    _timeout = timeout;
    _startTime = engine::Time::realtimeSinceStartup();
    // Only a positive time-out sets a deadline: started at 10 s with 5, the task times out at the
    // first poll after 15 s.
    if (timeout > 0.0f) {
        _deadLine = _startTime + timeout;
    }
    ICoroutineFactory* factory = _coroutineFactory.get();
    if (factory == nullptr) {
        CoreLogger::LogError(LoggerModules::Tasks,
                             "task [" + _name + "] cannot start: the component that runs it is gone");
        return *this;
    }
    // The routine holds this pointer, so the task outlives its callers' references while it runs.
    auto self = std::static_pointer_cast<SerializedTask>(weak_from_this().lock());
    if (!self) {
        throw std::logic_error("task [" + _name +
                               "] is not owned by a std::shared_ptr; make it with std::make_shared before "
                               "starting it");
    }
    factory->StartCoroutine(engine::RoutineFactory([self] { return self->Controller(self); }));
    return *this;
}

TaskEnding SerializedTask::Handle() {
    // No owner is passed because the routine lives only as long as this call.
    engine::Routine routine = Controller(nullptr);
    InlineStepper stepper(routine);
    while (stepper.Step()) {
        if (stepper.steps() >= InlineStepper::kMaxSteps) {
            CoreLogger::LogError(LoggerModules::Tasks,
                                 "task [" + _name +
                                     "] cannot end inside Handle: a subtask needs frames to "
                                     "end");
            return TaskEnding::Timeout;
        }
    }
    return TaskEnding::Done;
}

engine::Routine SerializedTask::Controller(std::shared_ptr<SerializedTask> keepAlive) {
    (void)keepAlive;
    _state = TaskState::Started;
    for (const TaskPtr& task : _tasks) {
        if (!task) {
            continue;
        }
        // Shared with the handler, which stays subscribed to the subtask and may be called after
        // this routine is gone.
        auto ended = std::make_shared<bool>(false);
        task->Start([ended](TaskEnding) { *ended = true; }, -1.0f);
        for (;;) {
            // Tested before cancel and deadline, so a subtask that has ended is never cancelled,
            // and a request made during the last one still ends in Done.
            if (*ended) {
                co_yield nullptr;
                break;
            }
            if (_cancel) {
                task->Cancel();
                _done.Raise(TaskEnding::Cancelled);
                _state = TaskState::Done;
                co_return;
            }
            if (engine::Time::realtimeSinceStartup() > _deadLine) {
                task->Cancel();
                // Handlers run before the state changes, so one that reads State() here still sees
                // Started.
                _done.Raise(TaskEnding::Timeout);
                _state = TaskState::Done;
                co_return;
            }
            co_yield nullptr;
        }
    }
    _done.Raise(TaskEnding::Done);
    _state = TaskState::Done;
}

} // namespace fw
