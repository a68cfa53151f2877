#pragma once
// GameMPPopupUtil: the contest screens' message popups: a title, a message and one button that
// closes the popup. The templates named here are built by this class. Static; main thread only.

#include <functional>
#include <string>

namespace game {
class ComPopupBase;
}

namespace online {

struct PopupMessageInfo {
    std::string title;
    std::string message;
    std::string button;
};

class GameMPPopupUtil {
public:
    static constexpr const char* kDefaultTemplate = "baas_bridge/MPMessagePopup";

    // Shows the template at once (hide type NotHide) with the texts; endAction runs when it closes.
    // None (logged) when the template is missing.
    static game::ComPopupBase* ShowMessagePopup(const PopupMessageInfo& info, std::function<void()> endAction = {},
                                                const std::string& templateName = kDefaultTemplate);
};

} // namespace online
