#pragma once
// GamePopupUtil: the game's side of the cloud save's popups. A popup type maps to a template under
// "baas_bridge/", shown through the game's popup stack; the request's extra information goes to
// the template's content setter, and the pressed button's index goes back to the caller, exactly
// once: -1 when the popup cannot be shown or is closed without a choice. It also shows the busy
// indicator, the sync choice between cloud and local progress and the gem effect of the link
// reward. While that effect plays the wallet bars keep their taps off. Static; state per engine
// world; main thread only.

#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Text;
}

namespace online {

class ILinkRewardContent;
class IPopupExtraInfo;
class PopupShowOptions;
class PopupProcessIndicator;
class OneTimeRewardPanel;
class SelectionPopup;

enum class PopupSyncType : int { Remote = 0, Account = 1, iCloud = 2 };

class GamePopupUtil {
public:
    static constexpr const char* RES_ROOT_PATH = "baas_bridge";
    static constexpr const char* POPUP_NAME_NO_INTERNET = "NoInternetPopup";
    static constexpr const char* POPUP_NAME_CONNECT_PROMPT = "ConnectPromptPopup";
    static constexpr const char* POPUP_NAME_CONNECT_PROMPT_REWARD = "ConnectPromptRewardPopup";
    static constexpr const char* POPUP_NAME_CONNECT_CHANGE = "ConnectChangePopup";
    static constexpr const char* POPUP_NAME_SIGN_OUT_CONFIRM = "SignOutConfirmPopup";
    static constexpr const char* POPUP_NAME_CONNECT_REWARD = "ConnectRewardPopup";
    static constexpr const char* POPUP_NAME_CONNECT_AGAIN = "ConnectAgainPopup";
    static constexpr const char* POPUP_NAME_CONNECT_FAILURE = "ConnectFailurePopup";
    static constexpr const char* POPUP_NAME_CONNECT_FORBIDDEN = "ConnectForbiddenPopup";
    static constexpr const char* POPUP_NAME_KICK_OUT_WARNING = "KickOutWarningPopup";
    static constexpr const char* POPUP_NAME_RESET_CONFIRM = "ResetConfirmPopup";
    static constexpr const char* POPUP_NAME_PRIVACY_NO_CONSENT = "PrivacyNoConsentPopup";
    static constexpr const char* POPUP_NAME_PRIVACY_FORGET_ME = "PrivacyForgetMePopup";
    static constexpr const char* POPUP_NAME_PRIVACY_FORGET_ME_WITH_FACEBOOK = "PrivacyForgetMeWithFacebookPopup";
    static constexpr const char* POPUP_NAME_PRIVACY_UNAVAILABLE = "PrivacyUnavailablePopup";
    static constexpr const char* POPUP_NAME_CONNECT_REWARD_GRANT = "ConnectRewardGrantPopup";
    static constexpr const char* POPUP_NAME_PROCESS_INDICATOR = "ProcessIndicatorPopup";
    static constexpr const char* POPUP_TEXT_KEY_PROCESSING_MESSAGE = "txt_baas_processing_message";
    static constexpr const char* POPUP_NAME_SYNC_SELECT = "SyncSelectPopup";
    static constexpr const char* POPUP_PATTERN_PLAYER_NAME = "##PLAYER_NAME##";
    static constexpr const char* POPUP_PATTERN_KICK_INFO = "##KICK_INFO##";
    static constexpr const char* POPUP_PATTERN_REWARD_GEM = "##REWARD_GEM##";
    static constexpr const char* POPUP_PATTERN_SIGN_MODE = "##SIGN_MODE##";
    static constexpr const char* ONE_TIME_REWARD_PANEL_NAME = "OneTimeRewardPanel";

    // Shows the popup of the type and reports the pressed button's index once; -1 when it cannot be
    // shown (reported before the call returns) or was closed without a choice.
    static void ShowSelectionPopup(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                                   std::shared_ptr<IPopupExtraInfo> extraInfo, std::function<void(int)> endAction);
    // Shows the template "baas_bridge/<popupName>"; none (endAction(-1) called) when it cannot.
    static SelectionPopup* ShowSelectionPopup(const std::string& popupName, std::shared_ptr<PopupShowOptions> showOptions,
                                              std::function<void(int)> endAction);
    static void ShowSyncSelectPopup(PopupSyncType syncType, std::shared_ptr<IPopupExtraInfo> extraInfo,
                                    std::function<void(int)> endAction);
    // The template name of the type; none (logged) for a type without one.
    static std::optional<std::string> GetPopupName(PopupType popupType);

    // The busy indicator over everything; none when its template cannot be shown.
    static PopupProcessIndicator* ShowProcessIndicator(const std::string& key, bool grayBg);
    static void HideProcessIndicator(PopupProcessIndicator* indicator);
    // The localised processing text for the keys "Link" and "Kick"; "" for any other key.
    static std::string GetIndicatorMessage(const std::string& key);

    // Plays the gem reward effect; endAction runs when the player closes the grant popup, before
    // the gems fly.
    static void ShowGrantLinkRewardEffectPopup(std::shared_ptr<ILinkRewardContent> rewardContent,
                                               std::function<void()> endAction);
    static OneTimeRewardPanel* ShowOneTimeRewardPanel();
    static void HideOneTimeRewardPanel();

    // Runs updateAction now and, when the text is localised, after every re-localisation.
    static void UpdateLocalizedText(engine::Text* text, std::function<void(engine::Text*)> updateAction);
    // An empty text becomes value; otherwise every pattern in it becomes value.
    static void UpdateTextContent(engine::Text* contentText, const std::string& pattern, const std::string& value);
    // "Facebook", "Apple", "Google"; "" for any other mode.
    static std::string GetSignModeName(SignMode signMode);

    static bool IsLinkRewardGrantEffectShowing();
    static void set_IsLinkRewardGrantEffectShowing(bool showing);
};

} // namespace online
