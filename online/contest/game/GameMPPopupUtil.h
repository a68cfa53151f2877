#pragma once
// GameMPPopupUtil: the multiplayer's popups, each from a popup template named by its whole resource
// path: selection popups that report the chosen button's index, and the message popup (a title, a
// message and one button) whose texts its PopupMessageSetter fills in. A popup that cannot be shown
// (no template, or one without a selection popup) reports -1 before the call returns, so a caller
// awaiting the end action never waits for good. Static; main thread only.

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace game {
class ComPopupBase;
}

namespace online {

class IPopupExtraInfo;
class PopupShowOptions;
class SelectionPopup;

struct PopupMessageInfo {
    std::string title;
    std::string message;
    std::string button;
};

class GameMPPopupUtil {
public:
    static constexpr const char* RES_ROOT_PATH = "baas_bridge";
    static constexpr const char* POPUP_NAME_MESSAGE = "baas_bridge/MPMessagePopup";
    static constexpr const char* POPUP_NAME_VOTE_PANEL = "baas_bridge/MPVotePanelPopup";
    static constexpr const char* kDefaultTemplate = POPUP_NAME_MESSAGE;

    // Shows the template and reports the chosen button's index (-1 when closed otherwise); none,
    // with endAction(-1), when it cannot be shown. Default options when none are given.
    static SelectionPopup* ShowSelectionPopup(const std::string& popupName, std::shared_ptr<PopupShowOptions> showOptions,
                                              std::function<void(int)> endAction);
    // The same, then hands extraInfo to the popup's extra-info setter.
    static game::ComPopupBase* ShowSelectionPopup(const std::string& popupName,
                                                  std::shared_ptr<PopupShowOptions> showOptions,
                                                  std::shared_ptr<IPopupExtraInfo> extraInfo,
                                                  std::function<void(int)> endAction);
    // The message popup of the template, shown at once; endAction runs once whatever ends it (also
    // at once when the popup cannot be shown).
    static game::ComPopupBase* ShowMessagePopup(const PopupMessageInfo& info, std::function<void()> endAction = {},
                                                const std::string& popupName = POPUP_NAME_MESSAGE);

    // Opens the vote panel's popup (shown at once, hiding the others, kept across scene loads); none
    // when it cannot be shown.
    static SelectionPopup* ShowVotePanel();

    // Runs updateAction after the widget's localisation (at once when it has none).
    static void UpdateLocalizedText(engine::Text* text, std::function<void(engine::Text*)> updateAction);
    // An empty text becomes value; otherwise every pattern in it becomes value.
    static void UpdateTextContent(engine::Text* text, const std::string& pattern, const std::string& value);
};

} // namespace online
