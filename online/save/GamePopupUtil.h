#pragma once
// GamePopupUtil: what the cloud save's popups tell the rest of the game. While the account-link
// reward's grant effect plays it shows its own balance animation, so the wallet bars keep their
// taps off for that time. Class-wide state, kept per engine world.

#include "online/save/module/BaaSSaveEnums.h"

#include <functional>
#include <memory>

namespace online {

class ILinkRewardContent;
class IPopupExtraInfo;
class PopupShowOptions;

class GamePopupUtil {
public:
    // Shows the cloud-save popup of the type and reports the pressed button's index once; -1 when it
    // cannot be shown (reported before the call returns) or was closed without a choice.
    static void ShowSelectionPopup(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                                   std::shared_ptr<IPopupExtraInfo> extraInfo, std::function<void(int)> endAction);
    // Plays the gem reward effect, then calls endAction.
    static void ShowGrantLinkRewardEffectPopup(std::shared_ptr<ILinkRewardContent> rewardContent,
                                               std::function<void()> endAction);

    static bool IsLinkRewardGrantEffectShowing();
    static void set_IsLinkRewardGrantEffectShowing(bool showing);
};

} // namespace online
