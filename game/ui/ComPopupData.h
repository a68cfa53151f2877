#pragma once
// ComPopupData: one entry of the pending-popup queue of the global game data: which popup to show,
// in which order, under which conditions, and what to run when it ends. Owned by the queue.

#include "game/ui/PrePopHideType.h"

#include <functional>
#include <string>

namespace game {

struct ComPopupData {
    std::string id; // the queue key
    int order = 0;
    std::string popupName;
    std::string specialPopupType;
    std::string saveKey;
    bool forceShow = false;
    int fromLimit = 0;
    int toStep = 0;
    PrePopHideType hideType = PrePopHideType::HideAll;
    std::function<void()> endAction;
};

} // namespace game
