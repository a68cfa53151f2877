#pragma once
// Task -> routine: a wait a frame-stepped routine yields until a task has ended, however it ended.
// The routine reads the outcome from the task afterwards, on the main thread:
//
//     engine::Routine Save() {
//         auto saved = store.SaveAsync(record);
//         co_yield async::WaitForTask(saved);
//         if (saved.IsCompletedSuccessfully()) { ... }
//     }
//
// The wait is tested once per frame by the routine runner, so a task completed on a worker thread is
// noticed at the next frame. Owned by the routine that yields it.

#include "runtime/async/Task.h"
#include "runtime/engine/routines/YieldValue.h"

#include <memory>

namespace async {

class TaskWait : public engine::CustomYieldInstruction {
public:
    template <class T> explicit TaskWait(const Task<T>& task) : state_(task.StatePtr()) {}

    bool keepWaiting() override { return !state_->IsCompleted(); }

private:
    std::shared_ptr<detail::TaskStateBase> state_;
};

template <class T> engine::CustomYieldInstructionPtr WaitForTask(const Task<T>& task) {
    return std::make_shared<TaskWait>(task);
}

} // namespace async
