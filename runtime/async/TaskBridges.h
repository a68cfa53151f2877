#pragma once
// Bridges between callback-style operations and tasks.
//
// Callback -> task: TaskFromCallback calls `start` at once, on the calling thread, with a completion
// callback; the first call of that callback ends the task with its value, later calls change nothing.
// An exception thrown by `start` faults the task. The completion callback may be called from any
// thread; awaiters still continue on the main thread.
//
//     async::Task<bool> saved = async::TaskFromCallback<bool>(
//         [&](std::function<void(bool)> done) { store.Save(record, std::move(done)); });
//
// Task -> callback: Task::ContinueWith calls back exactly once however the task ends; OnTaskEnded
// below splits that into a result callback and a failure callback, exactly one of which runs.
//
// Promise -> task: PromiseToTask answers a task that ends as the promise settles (a rejection faults
// it), so task code can co_await a promise-based service.

#include "runtime/async/Promise.h"
#include "runtime/async/TaskCompletionSource.h"

#include <functional>

namespace async {

namespace detail {
template <typename T> struct CompletionCallbackOf { using type = std::function<void(T)>; };
template <> struct CompletionCallbackOf<void> { using type = std::function<void()>; };
} // namespace detail

// The callback that ends an operation: void(T), or void() for T = void.
template <typename T> using CompletionCallback = typename detail::CompletionCallbackOf<T>::type;

template <typename T> Task<T> TaskFromCallback(std::function<void(CompletionCallback<T>)> start) {
    TaskCompletionSource<T> tcs;
    auto task = tcs.Task();
    try {
        if constexpr (std::is_void_v<T>) {
            start([tcs]() mutable { tcs.TrySetResult(); });
        } else {
            start([tcs](T value) mutable { tcs.TrySetResult(std::move(value)); });
        }
    } catch (...) {
        tcs.TrySetException(std::current_exception());
    }
    return task;
}

// Calls `onResult` with the value when the task ran to completion, else `onFailure` with its failure
// (OperationCanceledException for a cancelled task); on the MainThreadContext current at this call.
// Without `onFailure` a failure stays unobserved and is logged when the task goes.
template <typename T>
void OnTaskEnded(const Task<T>& task, CompletionCallback<const T&> onResult,
                 std::function<void(std::exception_ptr)> onFailure) requires(!std::is_void_v<T>) {
    task.ContinueWith([onResult = std::move(onResult), onFailure = std::move(onFailure)](const Task<T>& t) {
        if (t.IsCompletedSuccessfully()) {
            if (onResult) {
                onResult(t.Result());
            }
        } else if (onFailure) {
            onFailure(t.Exception());
        }
    });
}

inline void OnTaskEnded(const Task<void>& task, std::function<void()> onResult,
                        std::function<void(std::exception_ptr)> onFailure) {
    task.ContinueWith(
        [onResult = std::move(onResult), onFailure = std::move(onFailure)](const Task<void>& t) {
            if (t.IsCompletedSuccessfully()) {
                if (onResult) {
                    onResult();
                }
            } else if (onFailure) {
                onFailure(t.Exception());
            }
        });
}

template <typename T> Task<T> PromiseToTask(const Promise<T>& promise) {
    TaskCompletionSource<T> tcs;
    auto task = tcs.Task();
    auto fail = [tcs](const std::exception_ptr& error) mutable { tcs.TrySetException(error); };
    if constexpr (std::is_void_v<T>) {
        promise.Then([tcs]() mutable { tcs.TrySetResult(); }).Catch(fail);
    } else {
        promise.Then([tcs](const T& value) mutable { tcs.TrySetResult(value); }).Catch(fail);
    }
    return task;
}

} // namespace async
