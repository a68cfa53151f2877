/*
 * Maps sign modes to fixed texts and turns callbacks and tasks into routines that yield until the
 * awaited end is seen. For tasks, WaitForTaskAsync() takes in the exception and WaitForTask()
 * merely polls it, so a failed task ends the routine normally.
 */
#include "online/save/game/BaaSSaveBridgeUtil.h"

#include "online/client/BaaSManager.h"
#include "runtime/base/ExceptionText.h"

namespace online {

std::string BaaSSaveBridgeUtil::GetSignEventAuthType(SignMode signMode) {
    switch (signMode) {
    case SignMode::Facebook:
        return "FB";
    case SignMode::Apple:
        return "Apple";
    case SignMode::Google:
        return "Google";
    default:
        // A mode outside the three still gets a text here, whereas the two lookups below answer
        // the empty text for it.
        return "Nakama";
    }
}

std::string BaaSSaveBridgeUtil::GetSignModeName(SignMode signMode) {
    switch (signMode) {
    case SignMode::Facebook:
        return "Facebook";
    case SignMode::Apple:
        return "Apple";
    case SignMode::Google:
        return "Google";
    default:
        return "";
    }
}

std::string BaaSSaveBridgeUtil::GetSignDefaultAvatarResName(SignMode signMode) {
    switch (signMode) {
    case SignMode::Facebook:
        return "avatar_default_facebook";
    case SignMode::Apple:
        return "avatar_default_apple";
    case SignMode::Google:
        return "avatar_default_google";
    default:
        return "";
    }
}

engine::Routine BaaSSaveBridgeUtil::WaitForAction(std::function<void(std::function<void()>)> actionFunc,
                                                  std::function<void()> endAction) {
    if (actionFunc) {
        // Shared with the callback because the callback may be kept and called after this routine
        // is gone; a plain local would then dangle.
        auto called = std::make_shared<bool>(false);
        actionFunc([called] { *called = true; });
        // If actionFunc calls back before it returns, the flag is already true here and endAction
        // runs without a single yield.
        while (!*called) {
            co_yield nullptr;
        }
    }
    if (endAction) {
        endAction();
    }
}

void BaaSSaveBridgeUtil::LogTaskFailure(const std::exception_ptr& failure) {
    BaaSManager::Instance()->Logger().LogError("BaaSSaveBridgeUtil->WaitForTask: " + base::ExceptionText(failure));
}

async::Task<bool> BaaSSaveBridgeUtil::WaitForTaskAsync(async::Task<void> task) {
    bool completed = true;
    try {
        co_await task;
    } catch (...) {
        completed = false;
        LogTaskFailure(std::current_exception());
    }
    co_return completed;
}

engine::Routine BaaSSaveBridgeUtil::WaitForTask(async::Task<void> task) {
    // The bool result is left unread: a failure is already logged by then, and the caller of this
    // routine is not told of it.
    async::Task<bool> waited = WaitForTaskAsync(std::move(task));
    while (!waited.IsCompleted()) {
        co_yield nullptr;
    }
}

} // namespace online
