#pragma once
// TaskFactory: the engine component that makes tasks from routine factories, typed enumerable
// actions, predicates, engine operations, waits and lists of tasks. Every task it returns is new and
// unstarted and runs its routines on this component (it is a CoroutineFactory), so they stop with
// it. The kernel, the modules, the injection root, the scene controllers, the asset managers and the
// task queue derive from it. Owned by the engine.

#include "framework/core/tasks/CoroutineFactory.h"
#include "framework/core/tasks/CoroutineTask.h"
#include "framework/core/tasks/EnumerableAction.h"
#include "framework/core/tasks/ITaskFactory.h"
#include "framework/core/tasks/TaskExceptionHandling.h"

#include <memory>

namespace fw {

class TaskFactory : public CoroutineFactory, public virtual ITaskFactory {
    HF_COMPONENT(TaskFactory, "fw::TaskFactory")
public:
    using ExceptionHandling = TaskExceptionHandling;

    TaskFactory() = default;
    TaskFactory(const TaskFactory& other)
        : CoroutineFactory(other), exceptionHandling(other.exceptionHandling) {}

    // The name argument is not used: the task's name is empty.
    TaskPtr FromPredicate(std::function<bool()> poller, std::string name) override;
    TaskPtr FromAsyncOperation(std::function<engine::AsyncOperationPtr()> operationFactory) override;
    TaskPtr FromAsyncOperation(engine::AsyncOperationPtr operation) override;
    // FromPredicate with an always-true poller and the name "NullTask".
    TaskPtr NullTask() override;
    TaskPtr GetWaiter(float time, int frames) override;
    TaskPtr Serialize(std::vector<TaskPtr> tasks) override;
    // "parallelization of {0} tasks": starts every task with no time-out and ends Done once each has
    // reported an ending, failures included. Its own time-out or cancel ends it only; the subtasks
    // go on. An empty list ends in the first step.
    TaskPtr Parallelize(std::vector<TaskPtr> tasks) override;
    // An unnamed routine task whose progress estimate stays near 0.
    TaskPtr FromEnumerableAction(engine::RoutineFactory routineFactory) override;
    std::shared_ptr<ITask<std::any>> FromEnumerableAction(EnumerableActionPtr<> action) override {
        return FromEnumerableAction<std::any>(std::move(action));
    }
    // A routine task over the action with exceptionHandling copied in.
    template <class T> std::shared_ptr<ITask<T>> FromEnumerableAction(EnumerableActionPtr<T> action) {
        auto task = std::make_shared<CoroutineTask<T>>(this, std::move(action));
        task->ExceptionHandling = exceptionHandling;
        return task;
    }

    // Copied into every routine task made by FromEnumerableAction.
    ExceptionHandling exceptionHandling = ExceptionHandling::ReportAsError;

protected:
    // Calls the poller once per step, the first included, and ends when it returns true.
    static engine::Routine WaitOnCondition(std::function<bool()> poller);

private:
    static engine::Routine StartParallelTasks(std::vector<TaskPtr> tasks);
};

} // namespace fw
