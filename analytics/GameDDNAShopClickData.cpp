/*
 * Each call stores the button through _buttonID(), then sends one event with shop, button and
 * pack-timer data; closing is logged as button "X".
 */
#include "analytics/GameDDNAShopClickData.h"

#include "analytics/GameDDNAKeys.h"

namespace analytics {

void GameDDNAShopClickData::LunchDDNA(const std::string& buttonID) {
    _buttonID() = buttonID;
    GameDDNAShopClickData data;
    data.AddShopData();
    data.AddEventData(ddnakeys::kButtonID, buttonID);
    data.AddPackTimerParameter();
    data.Send();
}

void GameDDNAShopClickData::LunchDDNA_Close() {
    LunchDDNA("X");
}

} // namespace analytics
