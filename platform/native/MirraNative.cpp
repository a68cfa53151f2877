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
    // The answer: whether it came, and whether it runs the other button's action. A cancel counts
    // as the other button when there is one.
    struct Answer {
        bool clicked = false;
        bool other = false;
    };
    auto answer = std::make_shared<Answer>();
    const bool twoButtons = !secondButton.empty();
    sdk::NativeAlertSdk::Current().Show(
        {std::move(title), std::move(message), std::move(firstButton), std::move(secondButton), std::nullopt},
        [answer, twoButtons](int button) {
            answer->clicked = true;
            answer->other = button < 0 ? twoButtons : button == 1;
        });
    while (!answer->clicked) {
        co_yield engine::WaitForEndOfFrame{};
    }
    const std::function<void()>& action = answer->other ? secondAction : firstAction;
    if (action) {
        action();
    }
}

void MirraNative::ShowPrompt(const std::string& message) {
    sdk::NativeToastSdk::Current().ShowToast(message, true);
}

} // namespace platform
