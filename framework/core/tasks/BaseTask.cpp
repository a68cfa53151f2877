/*
 * Implements the handler overloads and the single reporting of an ending.
 */
#include "framework/core/tasks/BaseTask.h"

namespace fw {

ITask<>& BaseTask::Start(DoneHandler handler, float timeout) {
    _done.Subscribe(std::move(handler));
    return Start(timeout);
}

void BaseTask::Cancel(DoneHandler handler) {
    _done.Subscribe(std::move(handler));
    Cancel();
}

void BaseTask::InvokeDone(TaskEnding ending) {
    if (_taskState == TaskState::Done) {
        return;
    }
    // Set before raising, so a handler that calls InvokeDone again returns at once.
    _taskState = TaskState::Done;
    _done.Raise(ending);
}

} // namespace fw
