#pragma once
// BaaSWaiter: joins frame-stepped routines and tasks around game-server calls. Its routine
// operations let a routine wait for a task, for an action that reports through a callback, for
// seconds of game or real time, for a condition or for another routine; its task operations let
// task code wait for the same, by running the routine twin on the one BaaSWaiter instance (a
// component singleton on a persistent object, made on first use). No wait has a time-out: callers
// bound their waits themselves. A missing endAction is allowed everywhere. Main thread only.
//
// The typed WaitForTask always ends: a task that fails or is cancelled calls endAction once, after
// an error line, with a faulted record (result-record tasks) or the default value.

#include "online/client/BaaSUtil.h"
#include "runtime/async/Task.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <functional>
#include <memory>

namespace online {

class BaaSWaiter : public studio::MonoDefaultSingleton<BaaSWaiter> {
    HF_COMPONENT(BaaSWaiter, "online::BaaSWaiter")
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    BaaSWaiter() = default;
    BaaSWaiter(const BaaSWaiter&) = default;

    // --- routine operations (the caller runs the routine)
    static engine::Routine WaitForTime(float time, Action endAction = {});
    static engine::Routine WaitForRealTime(float time, Action endAction = {});
    // While waitFunc answers true.
    static engine::Routine WaitForFunc(Condition waitFunc, Action endAction = {});
    static engine::Routine WaitWhileForFunc(Condition waitFunc, Action endAction = {});
    static engine::Routine WaitUntilForFunc(Condition waitFunc, Action endAction = {});
    // Until actionFunc's done-callback is called; without actionFunc it calls endAction at once.
    static engine::Routine WaitForAction(std::function<void(Action)> actionFunc, Action endAction = {});
    template <class T>
    static engine::Routine WaitForAction(std::function<void(std::function<void(T)>)> actionFunc,
                                         std::function<void(T)> endAction = {});
    // Until the task ended, however it ends.
    static engine::Routine WaitForTask(async::Task<void> task);
    template <class T>
    static engine::Routine WaitForTask(async::Task<T> task, std::function<void(T)> endAction = {});
    static engine::Routine WaitForCoroutine(engine::Coroutine coroutine, Action endAction = {});
    static engine::Routine WaitForCoroutine(engine::Routine routine, Action endAction = {});

    // --- task operations (each runs its routine twin on the instance)
    static async::Task<void> WaitForTimeAsync(float time, Action endAction = {});
    static async::Task<void> WaitForRealTimeAsync(float time, Action endAction = {});
    static async::Task<void> WaitForFuncAsync(Condition waitFunc, Action endAction = {});
    static async::Task<void> WaitWhileForFuncAsync(Condition waitFunc, Action endAction = {});
    static async::Task<void> WaitUntilForFuncAsync(Condition waitFunc, Action endAction = {});
    static async::Task<void> WaitForActionAsync(std::function<void(Action)> actionFunc,
                                                Action endAction = {});
    static async::Task<void> WaitForCoroutineAsync(engine::Coroutine coroutine, Action endAction = {});
    static async::Task<void> WaitForCoroutineAsync(engine::Routine routine, Action endAction = {});
    // No routine: ends once actionFunc's callback was called, with its value, after endAction.
    template <class T>
    static async::Task<T> WaitForActionAsync(std::function<void(std::function<void(T)>)> actionFunc,
                                             std::function<void(T)> endAction = {});
    // True when the task ran to completion; false (after an error line) when it failed or was cancelled.
    static async::Task<bool> WaitForTaskAsync(async::Task<void> task);
    // The task's value after endAction; a failure of the task is this task's failure (no endAction).
    template <class T>
    static async::Task<T> WaitForTaskAsync(async::Task<T> task, std::function<void(T)> endAction = {});

private:
    // Runs the routine made with the given end callback on the instance; the task ends with it.
    static async::Task<void> RunOnInstance(const char* operation, std::function<engine::Routine(Action)> make,
                                           Action endAction);
    static engine::Routine WaitWhileFlag(std::shared_ptr<bool> running, Action then);
};

template <class T>
engine::Routine BaaSWaiter::WaitForAction(std::function<void(std::function<void(T)>)> actionFunc,
                                          std::function<void(T)> endAction) {
    struct State {
        bool running = true;
        T funcResult{};
    };
    auto state = std::make_shared<State>();
    actionFunc([state](T value) {
        if (state->running) {
            state->funcResult = std::move(value);
            state->running = false;
        }
    });
    engine::WaitWhile wait{[state] { return state->running; }};
    co_yield std::move(wait);
    if (endAction) {
        endAction(state->funcResult);
    }
}

template <class T>
engine::Routine BaaSWaiter::WaitForTask(async::Task<T> task, std::function<void(T)> endAction) {
    struct State {
        bool taskRunning = true;
        T taskResult{};
    };
    auto state = std::make_shared<State>();
    BaaSUtil::TaskToAction<T>(task, [state](T value) {
        state->taskResult = std::move(value);
        state->taskRunning = false;
    });
    engine::WaitWhile wait{[state] { return state->taskRunning; }};
    co_yield std::move(wait);
    if (endAction) {
        endAction(state->taskResult);
    }
}

template <class T>
async::Task<T> BaaSWaiter::WaitForActionAsync(std::function<void(std::function<void(T)>)> actionFunc,
                                              std::function<void(T)> endAction) {
    async::Task<T> action = BaaSUtil::ActionToTask<T>(std::move(actionFunc));
    T value = co_await action;
    if (endAction) {
        endAction(value);
    }
    co_return value;
}

template <class T>
async::Task<T> BaaSWaiter::WaitForTaskAsync(async::Task<T> task, std::function<void(T)> endAction) {
    T value = co_await task;
    if (endAction) {
        endAction(value);
    }
    co_return value;
}

} // namespace online
