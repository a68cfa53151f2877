#pragma once
// A task factory: makes new, unstarted tasks that run their routines on the factory's component.
// TaskFactory implements it; TaskQueue adds its serial queue (ITaskQueue).

#include "framework/core/tasks/IEnumerableAction.h"
#include "framework/core/tasks/ITask.h"
#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/routines/Routine.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace fw {

class ITaskFactory {
public:
    virtual ~ITaskFactory() = default;
    // A task polling the predicate once per frame until it holds.
    virtual TaskPtr FromPredicate(std::function<bool()> poller, std::string name) = 0;
    virtual TaskPtr FromAsyncOperation(std::function<engine::AsyncOperationPtr()> operationFactory) = 0;
    virtual TaskPtr FromAsyncOperation(engine::AsyncOperationPtr operation) = 0;
    // A task that ends Done in its first step.
    virtual TaskPtr NullTask() = 0;
    // Waits `time` seconds of scaled game time, then `frames` frames.
    virtual TaskPtr GetWaiter(float time, int frames) = 0;
    // Runs the tasks one after another.
    virtual TaskPtr Serialize(std::vector<TaskPtr> tasks) = 0;
    // Starts all the tasks at once and ends when every one has reported an ending.
    virtual TaskPtr Parallelize(std::vector<TaskPtr> tasks) = 0;
    virtual TaskPtr FromEnumerableAction(engine::RoutineFactory routineFactory) = 0;
    virtual std::shared_ptr<ITask<std::any>> FromEnumerableAction(EnumerableActionPtr<> action) = 0;
};

} // namespace fw
