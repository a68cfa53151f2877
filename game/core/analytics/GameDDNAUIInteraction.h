#pragma once
// GameDDNAUIInteraction: the "uiInteraction" event of a click on (or a view of) a piece of the UI,
// with the current location and the player values. Made by CreateClick, completed with Add, sent
// with Send; a value held by the caller.

#include "game/core/analytics/GameDDNADataBase.h"

#include <string>

namespace game {

class GameDDNAUIInteraction : public GameDDNADataBase {
public:
    GameDDNAUIInteraction() : GameDDNADataBase("uiInteraction") {}

    // "UIAction" "Click", "UIName", "UIType", "UILocation" and the player values.
    static GameDDNAUIInteraction CreateClick(const std::string& uiName, const std::string& uiType);
    // "UIAction" "click" (action type 1) or "impression" (any other), as the manager's sender.
    static GameDDNAUIInteraction Create(int actionType, const std::string& uiName, const std::string& uiType);

    // Sets the parameter when both key and value are given (not empty).
    GameDDNAUIInteraction& Add(const std::string& key, const std::string& value);

    // The analytics name of where the player is: the active scene's name.
    static std::string CurrentLocation();
};

} // namespace game
