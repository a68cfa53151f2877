#include "online/client/BaaSWaiter.h"

#include "online/client/BaaSManager.h"
#include "runtime/gameserver/Failures.h"

HF_REGISTER_COMPONENT(online::BaaSWaiter)

namespace online {

engine::Routine BaaSWaiter::WaitForTime(float time, Action endAction) {
    co_yield engine::WaitForSeconds{time};
    if (endAction) {
        endAction();
    }
}

engine::Routine BaaSWaiter::WaitForRealTime(float time, Action endAction) {
    co_yield engine::WaitForSecondsRealtime{time};
    if (endAction) {
        endAction();
    }
}

engine::Routine BaaSWaiter::WaitForFunc(Condition waitFunc, Action endAction) {
    return WaitWhileForFunc(std::move(waitFunc), std::move(endAction));
}

engine::Routine BaaSWaiter::WaitWhileForFunc(Condition waitFunc, Action endAction) {
    engine::WaitWhile wait{std::move(waitFunc)};
    co_yield std::move(wait);
    if (endAction) {
        endAction();
    }
}

engine::Routine BaaSWaiter::WaitUntilForFunc(Condition waitFunc, Action endAction) {
    engine::WaitUntil wait{std::move(waitFunc)};
    co_yield std::move(wait);
    if (endAction) {
        endAction();
    }
}

engine::Routine BaaSWaiter::WaitWhileFlag(std::shared_ptr<bool> running, Action then) {
    engine::WaitWhile wait{[running] { return *running; }};
    co_yield std::move(wait);
    if (then) {
        then();
    }
}

engine::Routine BaaSWaiter::WaitForAction(std::function<void(Action)> actionFunc, Action endAction) {
    if (!actionFunc) {
        if (endAction) {
            endAction();
        }
        return engine::Routine();
    }
    auto running = std::make_shared<bool>(true);
    // The routine is made first, so a done-callback called inside actionFunc is already seen.
    engine::Routine routine = WaitWhileFlag(running, std::move(endAction));
    actionFunc([running] { *running = false; });
    return routine;
}

engine::Routine BaaSWaiter::WaitForTask(async::Task<void> task) {
    auto taskRunning = std::make_shared<bool>(true);
    async::Task<bool> waited = WaitForTaskAsync(std::move(task));
    BaaSUtil::TaskToAction<bool>(waited, [taskRunning](bool) { *taskRunning = false; });
    return WaitWhileFlag(taskRunning, {});
}

engine::Routine BaaSWaiter::WaitForCoroutine(engine::Coroutine coroutine, Action endAction) {
    co_yield coroutine;
    if (endAction) {
        endAction();
    }
}

engine::Routine BaaSWaiter::WaitForCoroutine(engine::Routine routine, Action endAction) {
    co_yield std::move(routine);
    if (endAction) {
        endAction();
    }
}

async::Task<void> BaaSWaiter::RunOnInstance(const char* operation,
                                            std::function<engine::Routine(Action)> make, Action endAction) {
    async::TaskCompletionSource<void> done;
    async::Task<void> task = done.Task();
    BaaSWaiter* waiter = Instance();
    if (waiter == nullptr) {
        // Only while the application quits: nothing is left to wait on.
        BaaSManager::Instance()->Logger().LogWarning(std::string("BaaSWaiter->") + operation +
                                                     ": no waiter instance; the wait ends at once");
        done.TrySetResult();
        return task;
    }
    waiter->StartCoroutine(make([endAction = std::move(endAction), done]() mutable {
                               if (endAction) {
                                   endAction();
                               }
                               done.TrySetResult();
                           }),
                           operation);
    return task;
}

async::Task<void> BaaSWaiter::WaitForTimeAsync(float time, Action endAction) {
    return RunOnInstance(
        "WaitForTimeAsync", [time](Action end) { return WaitForTime(time, std::move(end)); },
        std::move(endAction));
}

async::Task<void> BaaSWaiter::WaitForRealTimeAsync(float time, Action endAction) {
    return RunOnInstance(
        "WaitForRealTimeAsync", [time](Action end) { return WaitForRealTime(time, std::move(end)); },
        std::move(endAction));
}

async::Task<void> BaaSWaiter::WaitForFuncAsync(Condition waitFunc, Action endAction) {
    return WaitWhileForFuncAsync(std::move(waitFunc), std::move(endAction));
}

async::Task<void> BaaSWaiter::WaitWhileForFuncAsync(Condition waitFunc, Action endAction) {
    return RunOnInstance(
        "WaitWhileForFuncAsync",
        [waitFunc = std::move(waitFunc)](Action end) { return WaitWhileForFunc(waitFunc, std::move(end)); },
        std::move(endAction));
}

async::Task<void> BaaSWaiter::WaitUntilForFuncAsync(Condition waitFunc, Action endAction) {
    return RunOnInstance(
        "WaitUntilForFuncAsync",
        [waitFunc = std::move(waitFunc)](Action end) { return WaitUntilForFunc(waitFunc, std::move(end)); },
        std::move(endAction));
}

async::Task<void> BaaSWaiter::WaitForActionAsync(std::function<void(Action)> actionFunc, Action endAction) {
    return RunOnInstance(
        "WaitForActionAsync",
        [actionFunc = std::move(actionFunc)](Action end) {
            return WaitForAction(actionFunc, std::move(end));
        },
        std::move(endAction));
}

async::Task<void> BaaSWaiter::WaitForCoroutineAsync(engine::Coroutine coroutine, Action endAction) {
    return RunOnInstance(
        "WaitForCoroutineAsync",
        [coroutine](Action end) { return WaitForCoroutine(coroutine, std::move(end)); },
        std::move(endAction));
}

async::Task<void> BaaSWaiter::WaitForCoroutineAsync(engine::Routine routine, Action endAction) {
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    return RunOnInstance(
        "WaitForCoroutineAsync",
        [held](Action end) { return WaitForCoroutine(std::move(*held), std::move(end)); },
        std::move(endAction));
}

async::Task<bool> BaaSWaiter::WaitForTaskAsync(async::Task<void> task) {
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        co_return true;
    }
    const gameserver::FailureInfo info = gameserver::DescribeFailure(failure);
    BaaSManager::Instance()->Logger().LogError("BaaSWaiter->WaitForTaskAsync: exception: " + info.text +
                                               "\n" + info.typeName);
    co_return false;
}

} // namespace online
