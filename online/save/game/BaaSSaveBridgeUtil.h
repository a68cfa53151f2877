#pragma once
// BaaSSaveBridgeUtil: the cloud-save bridge's small helpers: the names and default avatars per sign
// mode, and the frame-stepped waits its flows use for callbacks and tasks. Each wait steps once per
// frame, so a callback or task end that arrives between frames ends it on the next frame. Static
// only; main thread.

#include "online/client/SignMode.h"
#include "runtime/async/Task.h"
#include "runtime/engine/routines/Routine.h"

#include <exception>
#include <functional>
#include <optional>
#include <memory>
#include <string>

namespace online {

class BaaSSaveBridgeUtil {
public:
    static std::string GetSignEventAuthType(SignMode signMode);
    // The empty text for a mode without a name.
    static std::string GetSignModeName(SignMode signMode);
    static std::string GetSignDefaultAvatarResName(SignMode signMode);

    // Calls actionFunc with a completion callback and steps until it was called, then endAction.
    // Without actionFunc endAction runs at once.
    static engine::Routine WaitForAction(std::function<void(std::function<void()>)> actionFunc,
                                         std::function<void()> endAction = {});
    template <class T>
    static engine::Routine WaitForActionOf(std::function<void(std::function<void(T)>)> actionFunc,
                                           std::function<void(T)> endAction) {
        auto result = std::make_shared<std::optional<T>>();
        actionFunc([result](T value) { *result = std::move(value); });
        while (!result->has_value()) {
            co_yield nullptr;
        }
        if (endAction) {
            endAction(std::move(**result));
        }
    }

    // True when the task completed, false (logged at Error level) when it threw. Never throws.
    static async::Task<bool> WaitForTaskAsync(async::Task<void> task);
    static engine::Routine WaitForTask(async::Task<void> task);
    // Steps until the task ended, then hands its value to endAction; a task that threw hands the
    // type's default value.
    template <class T>
    static engine::Routine WaitForTaskOf(async::Task<T> task, std::function<void(T)> endAction) {
        while (!task.IsCompleted()) {
            co_yield nullptr;
        }
        T value{};
        if (task.IsCompletedSuccessfully()) {
            value = task.Result();
        } else {
            LogTaskFailure(task.Exception());
        }
        if (endAction) {
            endAction(std::move(value));
        }
    }

private:
    static void LogTaskFailure(const std::exception_ptr& failure);
};

} // namespace online
