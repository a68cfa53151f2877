#pragma once
// GameDDNAShopClickData: the "shopClicked" event of a shop's button, with the current shop context
// and the pack timers. The button becomes the button of the following transaction. Static entry
// points.

#include "game/core/analytics/GameDDNAShopDataBase.h"

#include <string>

namespace game {

class GameDDNAShopClickData : public GameDDNAShopDataBase {
public:
    GameDDNAShopClickData() : GameDDNAShopDataBase("shopClicked") {}

    static void LunchDDNA(const std::string& buttonID);
    // The shop closed without a purchase: button "X".
    static void LunchDDNA_Close();
};

} // namespace game
