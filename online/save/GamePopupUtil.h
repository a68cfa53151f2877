#pragma once
// GamePopupUtil: what the cloud save's popups tell the rest of the game. While the account-link
// reward's grant effect plays it shows its own balance animation, so the wallet bars keep their
// taps off for that time. Class-wide state, kept per engine world.

namespace online {

class GamePopupUtil {
public:
    static bool IsLinkRewardGrantEffectShowing();
    static void set_IsLinkRewardGrantEffectShowing(bool showing);
};

} // namespace online
