#pragma once
// FCErrorPopup: the contest's error message popup (template "Popup_InternetFailed_Message") with a
// title and a text. Create shows it at once; the end action runs when it closes, or at once when
// the popup cannot be shown, so a caller waiting for it always goes on.

#include <functional>
#include <string>

namespace game {

class ComPopupBase;

class FCErrorPopup {
public:
    static constexpr const char* kTemplate = "Popup_InternetFailed_Message";
    // The shown popup, or none.
    static ComPopupBase* Create(const std::string& title, const std::string& message, std::function<void()> endAction);
};

} // namespace game
