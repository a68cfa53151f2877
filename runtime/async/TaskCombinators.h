#pragma once
// Joining tasks: WhenAll ends when every task ended, WhenAny when the first one did. Both take the
// tasks by handle; the joined task continues its own awaiters on the main thread like any task.
//
// WhenAll ends Faulted with the first failure in argument order when any task failed, else Canceled
// when any was cancelled, else with the values in argument order. An empty list ends at once.
// WhenAny ends with the task that ended first (whichever way it ended); an empty list is a
// programming error (std::invalid_argument).

#include "runtime/async/TaskCompletionSource.h"

#include <atomic>
#include <stdexcept>
#include <vector>

namespace async {

namespace detail {
template <typename T, typename R> struct WhenAllJoin {
    std::vector<Task<T>> tasks;
    TaskCompletionSource<R> result;
    std::atomic<std::size_t> remaining{0};

    void Finish() {
        for (auto& task : tasks) {
            task.StatePtr()->MarkObserved(); // the joined task reports their failures
        }
        for (auto& task : tasks) {
            if (task.IsFaulted()) {
                result.TrySetException(task.Exception());
                return;
            }
        }
        for (auto& task : tasks) {
            if (task.IsCanceled()) {
                result.TrySetCanceled();
                return;
            }
        }
        if constexpr (std::is_void_v<R>) {
            result.TrySetResult();
        } else {
            R values;
            values.reserve(tasks.size());
            for (auto& task : tasks) {
                values.push_back(task.Result());
            }
            result.TrySetResult(std::move(values));
        }
    }
};

template <typename T, typename R> Task<R> StartWhenAll(std::vector<Task<T>> tasks) {
    auto join = std::make_shared<WhenAllJoin<T, R>>();
    join->tasks = std::move(tasks);
    auto task = join->result.Task();
    if (join->tasks.empty()) {
        join->Finish();
        return task;
    }
    join->remaining = join->tasks.size();
    // Copy the list: a hook may finish the join (and clear nothing) while we still iterate.
    auto states = join->tasks;
    for (auto& t : states) {
        t.StatePtr()->OnCompleted([join] {
            if (--join->remaining == 0) {
                join->Finish();
            }
        });
    }
    return task;
}
} // namespace detail

template <typename T> Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) requires(!std::is_void_v<T>) {
    return detail::StartWhenAll<T, std::vector<T>>(std::move(tasks));
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    return detail::StartWhenAll<void, void>(std::move(tasks));
}

template <typename T> Task<Task<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny: the list of tasks is empty; pass at least one task");
    }
    TaskCompletionSource<Task<T>> result;
    auto joined = result.Task();
    for (auto& task : tasks) {
        // Each hook holds a weak handle on its own task's state, so a never-ending task does not keep
        // itself alive through its hook.
        std::weak_ptr<detail::TaskState<T>> weak = task.StatePtr();
        task.StatePtr()->OnCompleted([result, weak]() mutable {
            if (auto state = weak.lock()) {
                result.TrySetResult(Task<T>(state));
            }
        });
    }
    return joined;
}

} // namespace async
