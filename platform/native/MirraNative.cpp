#include "platform/native/MirraNative.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/NativeAlertSdk.h"
#include "runtime/sdk/NativeToastSdk.h"

#include <memory>
#include <utility>

namespace platform {

void MirraNative::Log(std::string_view message) {
    engine::Debug::LogError(message);
}

engine::Routine MirraNative::ShowAlertView(std::string title, std::string message, std::string firstButton,
                                           std::function<void()> firstAction, std::string secondButton,
                                           std::function<void()> secondAction) {
    // The answer: whether it came (first), and whether it runs the other button's action (second).
    // A cancel counts as the other button when there is one.
    auto answer = std::make_shared<std::pair<bool, bool>>(false, false);
    const bool twoButtons = !secondButton.empty();
    sdk::NativeAlertSdk::Current().Show(
        {std::move(title), std::move(message), std::move(firstButton), std::move(secondButton), std::nullopt},
        [answer, twoButtons](int button) {
            answer->first = true;
            answer->second = button < 0 ? twoButtons : button == 1;
        });
    while (!answer->first) {
        co_yield engine::WaitForEndOfFrame{};
    }
    const std::function<void()>& action = answer->second ? secondAction : firstAction;
    if (action) {
        action();
    }
}

void MirraNative::ShowPrompt(const std::string& message) {
    sdk::NativeToastSdk::Current().ShowToast(message, true);
}

} // namespace platform
