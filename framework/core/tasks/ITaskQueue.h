#pragma once
// A task factory that also keeps an ordered queue of tasks and runs them one at a time, each
// starting only when the one before it has reported its ending.

#include "framework/core/tasks/ITaskFactory.h"

#include <functional>
#include <string>

namespace fw {

class ITaskQueue : public virtual ITaskFactory {
public:
    virtual bool Active() const = 0;
    virtual void set_Active(bool active) = 0;
    virtual void Start() = 0;
    // Runs every queued task inside the call, then raises QueueEmpty.
    virtual void HandleAll() = 0;
    virtual TaskPtr Enqueue(std::function<void()> action, std::string name) = 0;
    virtual TaskPtr Enqueue(engine::RoutineFactory routineFactory, std::string name) = 0;
    virtual TaskPtr Enqueue(EnumerableActionPtr<> action) = 0;
    // The queue's waiting step: polls until the poller holds or the time-out (frame seconds) passes.
    virtual TaskPtr Parallelize(std::function<bool()> poller, float timeout, std::string name) = 0;
    using ITaskFactory::Parallelize;
    // Queued tasks, plus 1 while one runs.
    virtual int Count() const = 0;
    virtual HandlerToken SubscribeQueueEmpty(std::function<void()> handler) = 0;
    virtual void UnsubscribeQueueEmpty(HandlerToken token) = 0;
};

} // namespace fw
