#pragma once
// PopupUtil: how the cloud-save units ask the game, through the manager's adapter, for a selection
// popup or a keyed busy indicator. Static; main thread only.

#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/PopupShowOptions.h"
#include "runtime/async/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace online {

class PopupUtil {
public:
    static constexpr const char* INDICATOR_KEY_LINK = "Link";
    static constexpr const char* INDICATOR_KEY_KICK = "Kick";

    // endAction gets the chosen button's index (0 first), or -1 when the popup cannot be shown (no
    // adapter installed included).
    static void ShowSelectionPopup(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                                   std::shared_ptr<IPopupExtraInfo> extraInfo, std::function<void(int)> endAction);
    static async::Task<int> ShowSelectionPopupAsync(PopupType popupType, std::shared_ptr<PopupShowOptions> showOptions,
                                                    std::shared_ptr<IPopupExtraInfo> extraInfo);
    static void ShowProgressIndicator(const std::string& key);
    static void HideProgressIndicator(const std::string& key);
};

} // namespace online
