#pragma once
// SerializedTask: runs a sequence of tasks one after another, each started with no time-out and
// followed by the next at least one frame later, whatever its ending. Its cancel request and its
// deadline (real seconds since its start) are passed on to the running subtask by cancelling it;
// they are tested only while a subtask has not yet ended.

#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/core/tasks/ITask.h"
#include "runtime/engine/core/Ref.h"

#include <limits>
#include <memory>
#include <vector>

namespace fw {

class SerializedTask : public ITask<> {
public:
    SerializedTask(ICoroutineFactory* coroutineFactory, std::vector<TaskPtr> tasks);

    TaskState State() const override { return _state; }
    ITask<>& Start(DoneHandler handler, float timeout) override;
    ITask<>& Start(float timeout) override;
    HandlerToken SubscribeDone(DoneHandler handler) override { return _done.Subscribe(std::move(handler)); }
    void UnsubscribeDone(HandlerToken token) override { _done.Unsubscribe(token); }
    void Cancel() override { _cancel = true; }
    void Cancel(DoneHandler handler) override {
        _done.Subscribe(std::move(handler));
        _cancel = true;
    }
    // Advances the sequence inside the call. Subtasks that need frames to end cannot end here: after
    // a bounded number of steps the call gives up (logged) and returns Timeout.
    TaskEnding Handle() override;
    float StartTime() const override { return _startTime; }
    const std::string& Name() const override { return _name; }
    void set_Name(std::string name) override { _name = std::move(name); }
    // Never estimated: always 0.
    float Progress() const override { return _progress; }

private:
    engine::Routine Controller(std::shared_ptr<SerializedTask> keepAlive);

    std::vector<TaskPtr> _tasks;
    engine::Ref<ICoroutineFactory> _coroutineFactory;
    AtomicEvent<TaskEnding> _done;
    bool _cancel = false;
    float _startTime = 0.0f;
    float _timeout = std::numeric_limits<float>::max();
    float _deadLine = std::numeric_limits<float>::max();
    TaskState _state = TaskState::Ready;
    std::string _name = "serialized task";
    float _progress = 0.0f;
};

} // namespace fw
