/*
 * Implements the state machine shared by every task: Running until the first TryComplete, which
 * fixes the outcome and then runs the stored hooks. Awaiters and ContinueWith register hooks that
 * go through RunOnContext, which posts to the captured queue or runs inline. One mutex guards the
 * state, and hooks are run or destroyed after it is released.
 */
#include "runtime/async/Task.h"

#include "runtime/base/ExceptionText.h"
#include "runtime/engine/core/Debug.h"

#include <string>

namespace async {

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
    case TaskStatus::Running:
        return "Running";
    case TaskStatus::RanToCompletion:
        return "RanToCompletion";
    case TaskStatus::Faulted:
        return "Faulted";
    case TaskStatus::Canceled:
        return "Canceled";
    }
    return "Unknown";
}

namespace detail {

// A cancelled task also carries an exception, but only a faulted one is logged here.
TaskStateBase::~TaskStateBase() {
    // No lock: this is the last reference.
    if (status_ == TaskStatus::Faulted && !observed_ && error_) {
        engine::Debug::LogError("Task: a faulted task was never observed: " + base::ExceptionText(error_));
    }
}

TaskStatus TaskStateBase::Status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

std::exception_ptr TaskStateBase::Exception() {
    std::lock_guard lock(mutex_);
    observed_ = true;
    return error_;
}

void TaskStateBase::MarkObserved() {
    std::lock_guard lock(mutex_);
    observed_ = true;
}

void TaskStateBase::OnCompleted(Hook hook) {
    // Passes a copy, so the hook is still callable here when the task has already ended.
    if (!OnCompletedIfRunning(hook)) {
        hook();
    }
}

bool TaskStateBase::OnCompletedIfRunning(Hook hook) {
    // The status check and the push share one lock; otherwise a task ending between them would
    // leave the hook stored but never run.
    std::lock_guard lock(mutex_);
    if (status_ != TaskStatus::Running) {
        return false;
    }
    hooks_.push_back(std::move(hook));
    return true;
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!error) {
        error = std::make_exception_ptr(std::runtime_error("Task: faulted without an exception"));
    }
    return TryComplete(TaskStatus::Faulted, std::move(error), {});
}

bool TaskStateBase::TrySetCanceled() {
    return TryComplete(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()), {});
}

bool TaskStateBase::TryComplete(TaskStatus status, std::exception_ptr error,
                                const std::function<void()>& store) {
    std::vector<Hook> hooks;
    {
        std::lock_guard lock(mutex_);
        if (status_ != TaskStatus::Running) {
            return false;
        }
        // The value is stored before the lock is released, so whoever sees RanToCompletion also
        // finds the value.
        if (store) {
            store();
        }
        status_ = status;
        error_ = std::move(error);
        hooks.swap(hooks_);
    }
    // Hooks run unlocked because they may query this task, and the mutex is not recursive.
    for (auto& hook : hooks) {
        hook();
    }
    return true;
}

void TaskStateBase::ThrowIfNotSucceeded() {
    std::exception_ptr error;
    {
        std::lock_guard lock(mutex_);
        switch (status_) {
        case TaskStatus::RanToCompletion:
            return;
        case TaskStatus::Running:
            throw std::logic_error(
                "Task::Result: the task has not ended yet; co_await it or use ContinueWith "
                "instead of reading its result");
        default:
            observed_ = true;
            // Never null here: TrySetException replaces a null error and TrySetCanceled makes its
            // own, as rethrow_exception requires.
            error = error_;
        }
    }
    std::rethrow_exception(error);
}

void TaskStateBase::Abandon() {
    std::vector<Hook> hooks;
    {
        std::lock_guard lock(mutex_);
        if (status_ != TaskStatus::Running) {
            return;
        }
        // The status stays Running; the hooks are dropped without being called, which destroys
        // coroutines that only they keep alive.
        hooks.swap(hooks_);
    }
    // Dropping the hooks outside the lock: destroying a waiting coroutine may abandon further tasks.
    hooks.clear();
}

void RunOnContext(const std::shared_ptr<engine::MainThreadQueue>& context, std::function<void()> run) {
    // When run inline, an escaping exception would pass through TryComplete to the code completing
    // the task and skip the remaining hooks.
    auto guarded = [run = std::move(run)] {
        try {
            run();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        } catch (...) {
            engine::Debug::LogError("Task: a continuation threw a non-standard exception");
        }
    };
    if (context) {
        context->Post(std::move(guarded));
    } else {
        guarded();
    }
}

} // namespace detail
} // namespace async
