/*
 * Builds tasks by wrapping work in a routine, an engine operation or a wait, and passes itself as
 * the component that runs them. Predicates and parallel lists become routine factories, which pass
 * through EnumerableAction::Create into the FromEnumerableAction template, where exceptionHandling
 * is copied in. Nothing is polled or started until the returned task runs.
 */
#include "framework/core/tasks/TaskFactory.h"

#include "framework/core/tasks/AsyncOperationTask.h"
#include "framework/core/tasks/SerializedTask.h"
#include "framework/core/tasks/WaitTask.h"

#include <fmt/format.h>

namespace fw {

TaskPtr TaskFactory::FromEnumerableAction(engine::RoutineFactory routineFactory) {
    return FromEnumerableAction<std::any>(EnumerableAction::Create(std::move(routineFactory)));
}

engine::Routine TaskFactory::WaitOnCondition(std::function<bool()> poller) {
    while (!poller()) {
        co_yield nullptr;
    }
}

TaskPtr TaskFactory::FromPredicate(std::function<bool()> poller, std::string /*name*/) {
    // The lambda keeps the poller and gives each run its own copy, so the routine never refers to
    // a caller's object.
    return FromEnumerableAction(
        engine::RoutineFactory([poller = std::move(poller)] { return WaitOnCondition(poller); }));
}

TaskPtr TaskFactory::FromAsyncOperation(std::function<engine::AsyncOperationPtr()> operationFactory) {
    return std::make_shared<AsyncOperationTask>(this, std::move(operationFactory), "");
}

TaskPtr TaskFactory::FromAsyncOperation(engine::AsyncOperationPtr operation) {
    return std::make_shared<AsyncOperationTask>(this, std::move(operation), "");
}

TaskPtr TaskFactory::NullTask() {
    return FromPredicate([] { return true; }, "NullTask");
}

TaskPtr TaskFactory::GetWaiter(float time, int frames) {
    return std::make_shared<WaitTask>(this, time, frames);
}

TaskPtr TaskFactory::Serialize(std::vector<TaskPtr> tasks) {
    return std::make_shared<SerializedTask>(this, std::move(tasks));
}

// Takes the list by value so that the tasks stay alive in the routine across its yields.
engine::Routine TaskFactory::StartParallelTasks(std::vector<TaskPtr> tasks) {
    auto doneCount = std::make_shared<std::size_t>(0);
    const std::size_t count = tasks.size();
    for (const TaskPtr& task : tasks) {
        if (!task) {
            // A null entry counts as ended, or the wait below would never finish: with three
            // entries, one null, two endings bring the count to 3.
            ++*doneCount;
            continue;
        }
        // Each handler shares the counter, as a subtask may report after this routine has been
        // stopped.
        task->Start([doneCount](TaskEnding) { ++*doneCount; }, -1.0f);
    }
    while (*doneCount < count) {
        co_yield nullptr;
    }
}

TaskPtr TaskFactory::Parallelize(std::vector<TaskPtr> tasks) {
    // Count and name are taken first, since the lambda below moves the list away.
    const int count = static_cast<int>(tasks.size());
    std::string name = fmt::format("parallelization of {} tasks", count);
    auto action = EnumerableAction::Create(
        engine::RoutineFactory([tasks = std::move(tasks)] { return StartParallelTasks(tasks); }), count,
        std::move(name));
    return FromEnumerableAction<std::any>(action);
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::TaskFactory)
