#pragma once
// ComPopupData: one entry of the pending-popup queue of the global game data: which popup to show,
// in which order, under which conditions, and what to run when it ends. The map shows the template
// named by popupName as opened by the game itself; forceShow entries show in their turn even while
// its automatic popups are off and without the save-key limit. Owned by the queue.

#include "game/ui/PrePopHideType.h"

#include <functional>
#include <string>
#include <utility>

namespace game {

struct ComPopupData {
    ComPopupData() = default;
    ComPopupData(std::string id_, std::string popupName_, std::string saveKey_, int order_)
        : id(std::move(id_)), order(order_), popupName(std::move(popupName_)), saveKey(std::move(saveKey_)) {}

    std::string id; // the queue key
    int order = 1;
    std::string popupName;
    std::string specialPopupType;
    std::string saveKey;
    bool forceShow = false;
    int fromLimit = 1;
    int toStep = 2;
    PrePopHideType hideType = PrePopHideType::HideAll;
    std::function<void()> endAction;
};

} // namespace game
