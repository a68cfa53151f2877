#pragma once
// WaitTask: waits a number of seconds of scaled game time, then a number of frames, and ends Done.
// It ignores time-outs and cannot be cancelled; Cancel(handler) only subscribes the handler.

#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/core/tasks/ITask.h"
#include "runtime/engine/core/Ref.h"

#include <memory>

namespace fw {

class WaitTask : public ITask<> {
public:
    WaitTask(ICoroutineFactory* coroutineFactory, float time, int frames);

    TaskState State() const override { return _state; }
    ITask<>& Start(DoneHandler handler, float timeout) override;
    ITask<>& Start(float timeout) override;
    HandlerToken SubscribeDone(DoneHandler handler) override { return _done.Subscribe(std::move(handler)); }
    void UnsubscribeDone(HandlerToken token) override { _done.Unsubscribe(token); }
    void Cancel() override {}
    void Cancel(DoneHandler handler) override { _done.Subscribe(std::move(handler)); }
    // Runs the wait to its end inside the call (no time passes) and reports Done.
    TaskEnding Handle() override;
    float StartTime() const override { return _startTime; }
    const std::string& Name() const override { return _name; }
    void set_Name(std::string name) override { _name = std::move(name); }
    // Real time elapsed since the start over the wait's seconds, at most 1; 1 for a wait of 0 seconds.
    float Progress() const override;

private:
    // keepAlive holds the task while the routine runs on its component.
    engine::Routine Wait(std::shared_ptr<WaitTask> keepAlive);

    float _time;
    int _frames;
    engine::Ref<ICoroutineFactory> _coroutineFactory;
    AtomicEvent<TaskEnding> _done;
    TaskState _state = TaskState::Ready;
    float _startTime = 0.0f;
    std::string _name;
};

} // namespace fw
