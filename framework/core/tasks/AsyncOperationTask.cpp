/*
 * Waits for an engine operation either inside one call, through Handle, or over many frames,
 * through the Controller routine. Both record the start time and call the factory only when no
 * operation is held yet, so a later run reuses the first one.
 */
#include "framework/core/tasks/AsyncOperationTask.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/engine/time/Time.h"

namespace fw {

AsyncOperationTask::AsyncOperationTask(ICoroutineFactory* coroutineFactory, OperationFactory operationFactory,
                                       std::string name)
    : _operationFactory(std::move(operationFactory)), _coroutineFactory(coroutineFactory) {
    _name = std::move(name);
}

AsyncOperationTask::AsyncOperationTask(ICoroutineFactory* coroutineFactory,
                                       engine::AsyncOperationPtr operation, std::string name)
    : _operation(std::move(operation)), _coroutineFactory(coroutineFactory) {
    _name = std::move(name);
}

TaskEnding AsyncOperationTask::Handle() {
    _startTime = engine::Time::realtimeSinceStartup();
    if (!_operation && _operationFactory) {
        _operation = _operationFactory();
    }
    if (!_operation) {
        return TaskEnding::Done;
    }
    // CompleteImmediately is tried only on an unfinished operation.
    if (!_operation->isDone() && !_operation->CompleteImmediately()) {
        CoreLogger::LogError(LoggerModules::Tasks,
                             "task [" + _name +
                                 "] cannot end inside Handle: its operation needs frames to finish");
        return TaskEnding::Timeout;
    }
    return TaskEnding::Done;
}

engine::Routine AsyncOperationTask::Controller() {
    _startTime = engine::Time::realtimeSinceStartup();
    if (!_operation && _operationFactory) {
        _operation = _operationFactory();
    }
    bool first = true;
    for (;;) {
        // A missing operation counts as done rather than waiting forever.
        if (!first && (!_operation || _operation->isDone())) {
            co_return;
        }
        first = false;
        if (_timeout >= 0.0f && engine::Time::realtimeSinceStartup() - _startTime >= _timeout) {
            InvokeDone(TaskEnding::Timeout);
            co_return;
        }
        co_yield nullptr;
    }
}

} // namespace fw
