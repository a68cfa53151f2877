#pragma once
// The producer side of a Task that is not a coroutine: callback-based operations, worker threads and
// timers end the task through it, from any thread. Copies share one task. When every copy is gone
// and the task has not ended, the task can never end: the coroutines waiting on it are destroyed.
//
//     async::TaskCompletionSource<std::string> tcs;
//     http.Get(url, [tcs](std::string body) mutable { tcs.TrySetResult(std::move(body)); });
//     return tcs.Task();

#include "runtime/async/Task.h"

namespace async {

template <typename T = void> class TaskCompletionSource {
public:
    TaskCompletionSource()
        : state_(std::make_shared<detail::TaskState<T>>()),
          producer_(std::make_shared<detail::ProducerToken>(state_)) {}

    async::Task<T> Task() const { return async::Task<T>(state_); }

    // The Try forms answer false when the task already ended; the others treat that as a programming
    // error and throw std::logic_error.
    bool TrySetResult(detail::TaskValue<T> value) requires(!std::is_void_v<T>) {
        return state_->TrySetResult(std::move(value));
    }
    bool TrySetResult() requires std::is_void_v<T> { return state_->TrySetResult(std::monostate{}); }
    bool TrySetException(std::exception_ptr error) { return state_->TrySetException(std::move(error)); }
    bool TrySetCanceled() { return state_->TrySetCanceled(); }

    void SetResult(detail::TaskValue<T> value) requires(!std::is_void_v<T>) {
        Check(TrySetResult(std::move(value)), "SetResult");
    }
    void SetResult() requires std::is_void_v<T> { Check(TrySetResult(), "SetResult"); }
    void SetException(std::exception_ptr error) { Check(TrySetException(std::move(error)), "SetException"); }
    void SetCanceled() { Check(TrySetCanceled(), "SetCanceled"); }

private:
    static void Check(bool done, const char* operation) {
        if (!done) {
            throw std::logic_error(std::string("TaskCompletionSource::") + operation +
                                   ": the task already ended; use the Try form where a second completion "
                                   "can happen");
        }
    }

    std::shared_ptr<detail::TaskState<T>> state_;
    std::shared_ptr<detail::ProducerToken> producer_;
};

} // namespace async
