#include "platform/native/MirraNative.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/NativeAlertSdk.h"
#include "runtime/sdk/NativeToastSdk.h"

#include <memory>

namespace platform {

void MirraNative::Log(std::string_view message) {
    engine::Debug::LogError(message);
}

engine::Routine MirraNative::ShowAlertView(std::string title, std::string message, std::string firstButton,
                                           std::function<void()> firstAction, std::string secondButton,
                                           std::function<void()> secondAction) {
    auto pressed = std::make_shared<int>(-1);
    sdk::NativeAlertSdk::Current().Show({std::move(title), std::move(message), std::move(firstButton),
                                         std::move(secondButton), std::nullopt},
                                        [pressed](int button) { *pressed = button; });
    engine::WaitUntil answered{[pressed] { return *pressed >= 0; }};
    co_yield std::move(answered);
    const std::function<void()>& action = *pressed == 0 ? firstAction : secondAction;
    if (action) {
        action();
    }
}

void MirraNative::ShowPrompt(const std::string& message) {
    sdk::NativeToastSdk::Current().ShowToast(message, true);
}

} // namespace platform
