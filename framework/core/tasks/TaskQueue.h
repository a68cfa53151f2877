#pragma once
// TaskQueue: a task factory component with a serial queue. Its runner routine, started when the
// component starts (autoStart) or by ManualStart, takes the queued tasks in the order they were
// added and runs each to its ending before the next; tasks that end inside their start run one
// after another in the same frame. The runner never stops on a failed task and raises QueueEmpty
// once per frame while the queue is empty. The kernel's start-up and the splash screen run on one.
// Owned by the engine; the queue's waiting list is the one state guarded by a lock (_lock), so
// Enqueue may be called from any thread, everything else from the main thread only.

#include "framework/core/tasks/ITaskQueue.h"
#include "framework/core/tasks/TaskFactory.h"

#include <deque>
#include <memory>
#include <mutex>

namespace fw {

class TaskQueue : public TaskFactory, public ITaskQueue {
    HF_COMPONENT(TaskQueue, "fw::TaskQueue")
public:
    // A queued task: a routine task started by the runner with RequestedTimeout. Its failure handling
    // stays ReportAsError.
    class QueueTask : public CoroutineTask<> {
    public:
        QueueTask(ICoroutineFactory* taskFactory, EnumerableActionPtr<> action)
            : CoroutineTask<>(taskFactory, std::move(action)) {}
        float RequestedTimeout = -1.0f;
    };

    TaskQueue() = default;
    TaskQueue(const TaskQueue& other)
        : TaskFactory(other), autoStart(other.autoStart), _active(other._active) {}

    bool Active() const override { return _active; }
    void set_Active(bool active) override { _active = active; }
    // The engine's start of the component: ManualStart when autoStart is set.
    void Start() override;
    // Starts the runner; a second call only logs a notice.
    virtual void ManualStart();
    void HandleAll() override;
    TaskPtr Enqueue(std::function<void()> action, std::string name) override;
    TaskPtr Enqueue(engine::RoutineFactory routineFactory, std::string name) override;
    TaskPtr Enqueue(EnumerableActionPtr<> action) override;
    TaskPtr Parallelize(std::function<bool()> poller, float timeout, std::string name) override;
    TaskPtr Parallelize(std::vector<TaskPtr> tasks) override {
        return TaskFactory::Parallelize(std::move(tasks));
    }
    // Appends a polling task to the queue (the name is not used) and returns it.
    TaskPtr FromPredicate(std::function<bool()> poller, std::string name) override;
    int Count() const override;
    HandlerToken SubscribeQueueEmpty(std::function<void()> handler) override {
        return _queueEmpty.Subscribe(std::move(handler));
    }
    void UnsubscribeQueueEmpty(HandlerToken token) override { _queueEmpty.Unsubscribe(token); }

    // Whether the engine's start of the component starts the runner.
    bool autoStart = true;

private:
    engine::Routine Run();
    std::shared_ptr<QueueTask> NextTask();
    void Append(std::shared_ptr<QueueTask> task);

    std::deque<std::shared_ptr<QueueTask>> _tasks;
    mutable std::mutex _lock; // guards _tasks and _current
    bool _running = false;
    bool _active = true;
    engine::Coroutine _loop;
    std::shared_ptr<QueueTask> _current;
    AtomicEvent<> _queueEmpty;
};

} // namespace fw
