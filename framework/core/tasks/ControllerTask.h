#pragma once
// ControllerTask: a task whose work is one routine, Controller(), run as an inner routine task of a
// task factory; the inner task's deadline, failure handling and cancel flag decide its ending. The
// inner task is not kept, so Cancel cannot be forwarded to it and stays for subclasses to define.
// Made without a factory it runs on the kernel's task factory (see set_KernelTaskFactory).

#include "framework/core/tasks/BaseTask.h"
#include "framework/core/tasks/ITaskFactory.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

namespace fw {

class ControllerTask : public BaseTask {
public:
    // Runs on the kernel's task factory.
    ControllerTask();
    explicit ControllerTask(ITaskFactory* taskFactory);

    using BaseTask::Start;
    // Sets the start time (real time since start-up), raises Starting, then starts the inner task
    // with the same time-out; its ending becomes this task's. Returns before any frame passes.
    ITask<>& Start(float timeout) override;
    // Advances a fresh controller routine to its end inside the call, then ends Done. Returns Done
    // also when the routine itself ended the task otherwise.
    TaskEnding Handle() override;

    HandlerToken SubscribeStarting(std::function<void()> handler) {
        return _starting.Subscribe(std::move(handler));
    }
    void UnsubscribeStarting(HandlerToken token) { _starting.Unsubscribe(token); }

    // The factory that ControllerTask() and the tasks built on it use: the kernel sets itself here.
    // Until one is set (or after it is gone), a TaskFactory on a scene object that survives scene
    // loads is made on first use.
    static void set_KernelTaskFactory(ITaskFactory* factory);
    static ITaskFactory* KernelTaskFactory();

protected:
    virtual engine::Routine Controller() = 0;
    // Sets Started, then calls every Starting handler.
    void InvokeStarting();

    AtomicEvent<> _starting;
    engine::Ref<ITaskFactory> _taskFactory;
    float _timeout = 0.0f;
};

} // namespace fw
