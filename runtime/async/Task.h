#pragma once
// Task<T>: the result of an asynchronous operation that ends once, with a value, a failure or a
// cancellation, and the C++20 coroutine type of the code that awaits such operations.
//
// A task coroutine starts at once and runs on the caller's thread until its first co_await of a task
// that has not ended. When that task ends, the coroutine continues through the MainThreadContext that
// was current at the co_await (posted to the main-thread queue, run at its next drain), so a task
// completed on a worker thread never continues its awaiters there. An awaited failure is rethrown to
// the awaiter; a cancelled task raises OperationCanceledException. Nobody has to await a task: one that
// fails unobserved logs its failure once when its last handle goes.
//
//     async::Task<int> LoadCount(Source& source) {
//         std::string text = co_await source.ReadAsync("count");   // continues on the main thread
//         co_return std::stoi(text);
//     }
//
// T must be copyable: every awaiter and Result() gets its own copy of the value.
//
// Handles are cheap copies of one shared state. A task whose producers are all gone before it ended
// (its completion source dropped, its coroutine destroyed) can never end; the coroutines waiting on it
// are destroyed then, so an abandoned chain frees its frames instead of leaking them.

#include "runtime/async/CancellationToken.h"
#include "runtime/async/MainThreadContext.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace async {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

const char* TaskStatusName(TaskStatus status);

template <typename T> class Task;
template <typename T> class TaskCompletionSource;

namespace detail {

// The shared part of every task's state: status, failure and completion hooks. Thread-safe.
class TaskStateBase {
public:
    using Hook = std::function<void()>;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase();

    TaskStatus Status() const;
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    // The failure of a faulted or cancelled task (null otherwise); marks it observed.
    std::exception_ptr Exception();
    void MarkObserved();

    // Runs `hook` once when the task ends, inline on the completing thread; at once when it already ended.
    void OnCompleted(Hook hook);
    // As OnCompleted, but returns false (and keeps nothing) when the task already ended.
    bool OnCompletedIfRunning(Hook hook);

    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();
    // Called when the last producer is gone: a task still running can never end, so its waiters are dropped.
    void Abandon();

protected:
    // Ends the task; `store` (called under the lock) stores the value of a successful end.
    bool TryComplete(TaskStatus status, std::exception_ptr error, const std::function<void()>& store);
    // Rethrows the failure (marking it observed) unless the task ran to completion. Throws
    // std::logic_error while the task runs.
    void ThrowIfNotSucceeded();

private:
    mutable std::mutex mutex_; // guards every member below
    TaskStatus status_ = TaskStatus::Running;
    std::exception_ptr error_;
    bool observed_ = false;
    std::vector<Hook> hooks_;
};

template <typename T> using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T> class TaskState : public TaskStateBase {
public:
    bool TrySetResult(TaskValue<T> value) {
        return TryComplete(TaskStatus::RanToCompletion, nullptr, [&] { value_.emplace(std::move(value)); });
    }
    // The value of a task that ran to completion; rethrows its failure otherwise.
    const TaskValue<T>& Get() {
        ThrowIfNotSucceeded();
        return *value_; // immutable once the task ended
    }

private:
    std::optional<TaskValue<T>> value_;
};

// Owns a suspended coroutine until it is resumed; destroys it if it never is.
class ResumeHandle {
public:
    explicit ResumeHandle(std::coroutine_handle<> handle) : handle_(handle) {}
    ResumeHandle(const ResumeHandle&) = delete;
    ResumeHandle& operator=(const ResumeHandle&) = delete;
    ~ResumeHandle() {
        if (handle_) {
            handle_.destroy();
        }
    }
    void Resume() {
        if (auto h = std::exchange(handle_, {})) {
            h.resume();
        }
    }
    void Release() { handle_ = {}; }

private:
    std::coroutine_handle<> handle_;
};

// Marks a task ended by its last producer copy going away without completing it.
class ProducerToken {
public:
    explicit ProducerToken(std::shared_ptr<TaskStateBase> state) : state_(std::move(state)) {}
    ProducerToken(const ProducerToken&) = delete;
    ProducerToken& operator=(const ProducerToken&) = delete;
    ~ProducerToken() { state_->Abandon(); }

private:
    std::shared_ptr<TaskStateBase> state_;
};

// Schedules `run` through `context` when there is one, else runs it inline.
void RunOnContext(const std::shared_ptr<engine::MainThreadQueue>& context, std::function<void()> run);

template <typename T> struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const { return state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> handle) {
        auto resume = std::make_shared<ResumeHandle>(handle);
        auto context = MainThreadContext::Current();
        bool suspended = state->OnCompletedIfRunning(
            [resume, context] { RunOnContext(context, [resume] { resume->Resume(); }); });
        if (!suspended) {
            resume->Release(); // ended meanwhile: continue now, the frame stays with its coroutine
        }
        return suspended;
    }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            state->Get();
        } else {
            return state->Get();
        }
    }
};

template <typename T> struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        auto error = std::current_exception();
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceledException&) {
            state->TrySetCanceled();
        } catch (...) {
            state->TrySetException(error);
        }
    }
    ~TaskPromiseBase() {
        // The frame is destroyed before it returned: nobody can end this task any more.
        if (!state->IsCompleted()) {
            state->Abandon();
        }
    }
};

template <typename T> struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <typename U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->state->TrySetResult(T(std::forward<U>(value))); }
};

template <> struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { state->TrySetResult(std::monostate{}); }
};

} // namespace detail

template <typename T = void> class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // An empty handle (IsValid false); every query on it throws std::logic_error.
    Task() = default;

    static Task FromResult(detail::TaskValue<T> value) requires(!std::is_void_v<T>) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(state);
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::monostate{});
        return Task(state);
    }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetException(std::move(error));
        return Task(state);
    }
    static Task FromCanceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task(state);
    }

    bool IsValid() const { return state_ != nullptr; }
    TaskStatus Status() const { return State().Status(); }
    // True once the task ended, whichever way.
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The value; rethrows the failure of a faulted task and OperationCanceledException for a cancelled
    // one. Never waits: on a running task it throws std::logic_error (co_await it or use ContinueWith).
    T Result() const {
        if constexpr (std::is_void_v<T>) {
            State().Get();
        } else {
            return State().Get();
        }
    }
    // The failure of a faulted or cancelled task, null otherwise.
    std::exception_ptr Exception() const { return State().Exception(); }

    // Calls `callback` exactly once when the task ends, however it ends, on the MainThreadContext
    // current at this call (inline when none is set). A callback that throws is logged.
    void ContinueWith(std::function<void(const Task&)> callback) const {
        auto state = state_;
        State();
        auto context = MainThreadContext::Current();
        state->OnCompleted([state, context, callback = std::move(callback)] {
            detail::RunOnContext(context, [state, callback] { callback(Task(state)); });
        });
    }

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>{StatePtr()}; }

    // For the library's combinators: the shared state.
    const std::shared_ptr<detail::TaskState<T>>& StatePtr() const {
        State();
        return state_;
    }

    // For the library's combinators: a handle on an existing state.
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

private:
    detail::TaskState<T>& State() const {
        if (!state_) {
            throw std::logic_error("Task: this task handle is empty; take tasks from a task coroutine, a "
                                   "TaskCompletionSource or Task::FromResult");
        }
        return *state_;
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {
template <typename T> Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(state);
}
} // namespace detail

} // namespace async
