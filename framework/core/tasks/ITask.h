#pragma once
// The task contract: a unit of asynchronous work that is started, works over one or more frames on
// the engine's main thread and reports one of four endings (TaskEnding) per run to the handlers of
// its done event. ITask<> is the untyped contract; ITask<T> adds a result and its ResultSet event.
// Tasks are shared: factories hand them out as std::shared_ptr (TaskPtr), and a running task keeps
// itself alive through the routine that drives it.
//
// Time-outs are in seconds, -1 meaning none; each task kind fixes how 0 and other values apply. A
// handler given to Start or Cancel stays subscribed after the ending, so a task started again calls
// it again.

#include "framework/core/tasks/AtomicEvent.h"
#include "framework/core/tasks/TaskState.h"

#include <functional>
#include <memory>
#include <string>

namespace fw {

// The estimated fraction of the work done; some estimates exceed 1.
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual float Progress() const = 0;
};

using DoneHandler = std::function<void(TaskEnding)>;

template <class T = void> class ITask;

template <> class ITask<void> : public IProgress, public std::enable_shared_from_this<ITask<void>> {
public:
    virtual TaskState State() const = 0;
    // Subscribes the handler to Done, then starts as Start(timeout) does. Returns the task itself.
    virtual ITask& Start(DoneHandler handler, float timeout) = 0;
    virtual ITask& Start(float timeout) = 0;
    virtual HandlerToken SubscribeDone(DoneHandler handler) = 0;
    virtual void UnsubscribeDone(HandlerToken token) = 0;
    // Asks the task to stop.
    virtual void Cancel() = 0;
    // Subscribes the handler to Done, then cancels.
    virtual void Cancel(DoneHandler handler) = 0;
    // Does the whole work at once, inside the call, without waiting for frames; returns the ending.
    virtual TaskEnding Handle() = 0;
    // When the task started, on the clock of its kind.
    virtual float StartTime() const = 0;
    virtual const std::string& Name() const = 0;
    virtual void set_Name(std::string name) = 0;
};

template <class T> class ITask : public ITask<void> {
public:
    using ResultHandler = std::function<void(const T&)>;
    virtual const T& Result() const = 0;
    virtual HandlerToken SubscribeResultSet(ResultHandler handler) = 0;
    virtual void UnsubscribeResultSet(HandlerToken token) = 0;
};

using TaskPtr = std::shared_ptr<ITask<>>;

} // namespace fw
