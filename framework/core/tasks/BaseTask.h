#pragma once
// BaseTask: the abstract base of routine-driven tasks (ControllerTask and the tasks derived from it,
// the scene loader tasks). It holds the done event, the state, the start time, the name and the
// progress, and reports one ending per run through InvokeDone. Subclasses fill Start(timeout),
// Cancel and Handle. Owned by std::shared_ptr like every task.

#include "framework/core/tasks/ITask.h"

#include <string>

namespace fw {

class BaseTask : public ITask<> {
public:
    TaskState State() const override { return _taskState; }
    // Subscribes the handler, then Start(timeout).
    ITask<>& Start(DoneHandler handler, float timeout) override;
    ITask<>& Start(float timeout) override = 0;
    HandlerToken SubscribeDone(DoneHandler handler) override { return _done.Subscribe(std::move(handler)); }
    void UnsubscribeDone(HandlerToken token) override { _done.Unsubscribe(token); }
    void Cancel() override = 0;
    // Subscribes the handler, then Cancel().
    void Cancel(DoneHandler handler) override;
    TaskEnding Handle() override = 0;
    float StartTime() const override { return _startTime; }
    const std::string& Name() const override { return _name; }
    void set_Name(std::string name) override { _name = std::move(name); }
    float Progress() const override { return _progress; }

protected:
    // Does nothing when the state is Done already; else sets Done first, then calls every handler.
    virtual void InvokeDone(TaskEnding ending);

    AtomicEvent<TaskEnding> _done;
    TaskState _taskState = TaskState::Ready;
    float _startTime = 0.0f;
    std::string _name;
    float _progress = 0.0f;
};

} // namespace fw
