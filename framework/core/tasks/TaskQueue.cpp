/*
 * Feeds queued tasks one at a time to a coroutine. The Enqueue overloads wrap their argument in a
 * QueueTask and append it to a deque; Run takes from the front, publishes the task as _current,
 * starts it and yields each frame until the done handler sets a shared flag. HandleAll drains the
 * same deque synchronously, so a task goes to whichever of the two takes it first.
 */
#include "framework/core/tasks/TaskQueue.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/GameObject.h"

#include <fmt/format.h>

namespace fw {

void TaskQueue::Start() {
    if (autoStart) {
        ManualStart();
    }
}

void TaskQueue::ManualStart() {
    if (_running) {
        CoreLogger::LogNotice(name(), "TaskQueue.ManualStart called when queue already handling!");
        return;
    }
    _loop = engine::MonoBehaviour::StartCoroutine(Run());
}

void TaskQueue::Append(std::shared_ptr<QueueTask> task) {
    std::lock_guard<std::mutex> guard(_lock);
    _tasks.push_back(std::move(task));
}

// Returns null when nothing waits, which ends the loop of HandleAll and sends Run to its idle
// branch. The lock is released on return, before the task runs, so a running task may enqueue
// others without deadlock.
std::shared_ptr<TaskQueue::QueueTask> TaskQueue::NextTask() {
    std::lock_guard<std::mutex> guard(_lock);
    if (_tasks.empty()) {
        return nullptr;
    }
    auto task = std::move(_tasks.front());
    _tasks.pop_front();
    return task;
}

TaskPtr TaskQueue::Enqueue(EnumerableActionPtr<> action) {
    auto task = std::make_shared<QueueTask>(this, std::move(action));
    Append(task);
    return task;
}

TaskPtr TaskQueue::Enqueue(engine::RoutineFactory routineFactory, std::string name) {
    return Enqueue(EnumerableAction::Create(std::move(routineFactory), 1, std::move(name)));
}

TaskPtr TaskQueue::Enqueue(std::function<void()> action, std::string name) {
    // The lambda is named a RoutineFactory on purpose: as a bare lambda it would also fit
    // std::function<void()>, the parameter of this very overload.
    return Enqueue(
        engine::RoutineFactory([action = std::move(action)] { return EnumerableAction::WrapAction(action); }),
        std::move(name));
}

TaskPtr TaskQueue::Parallelize(std::function<bool()> poller, float timeout, std::string name) {
    auto action = EnumerableAction::Create(
        engine::RoutineFactory([poller = std::move(poller)] { return WaitOnCondition(poller); }), 1,
        std::move(name));
    auto task = std::make_shared<QueueTask>(this, std::move(action));
    // Set before Append, since the runner may take the task as soon as it is queued.
    task->RequestedTimeout = timeout;
    Append(task);
    return task;
}

TaskPtr TaskQueue::FromPredicate(std::function<bool()> poller, std::string /*name*/) {
    return Enqueue(EnumerableAction::Create(std::move(poller)));
}

int TaskQueue::Count() const {
    std::lock_guard<std::mutex> guard(_lock);
    // The running task has already left _tasks, so it is added here: two waiting and one running
    // give 3.
    return static_cast<int>(_tasks.size()) + (_current ? 1 : 0);
}

// Tasks that are enqueued while this loop runs are handled by it too. The empty event is raised
// once at the end, even when nothing was queued.
void TaskQueue::HandleAll() {
    for (auto task = NextTask(); task; task = NextTask()) {
        task->Handle();
    }
    _queueEmpty.Raise();
}

engine::Routine TaskQueue::Run() {
    _running = true;
    for (;;) {
        if (!_active) {
            co_yield nullptr;
        }
        auto task = NextTask();
        {
            std::lock_guard<std::mutex> guard(_lock);
            _current = task;
        }
        if (!task) {
            _queueEmpty.Raise();
            // Without this yield an empty queue would spin inside a single frame.
            co_yield nullptr;
            continue;
        }
        const std::string module = name();
        CoreLogger::LogInfo(module, "starting task..." + task->Name());
        auto ended = std::make_shared<bool>(false);
        // The handler stays on the task: it must hold neither the task (a cycle) nor this component.
        QueueTask* raw = task.get();
        task->Start(
            [module, ended, raw](TaskEnding ending) {
                CoreLogger::LogInfo(module,
                                    fmt::format("done with task {}, result: {}, time: {}", raw->Name(),
                                                fw::ToString(ending), base::ToInvariant(raw->DoneTime())));
                *ended = true;
            },
            task->RequestedTimeout);
        while (!*ended) {
            co_yield nullptr;
        }
        {
            std::lock_guard<std::mutex> guard(_lock);
            _current = nullptr;
        }
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::TaskQueue)
