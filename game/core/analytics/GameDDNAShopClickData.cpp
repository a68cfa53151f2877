/*
 * Records which shop button was pressed and sends the click with the current shop context.
 */
#include "game/core/analytics/GameDDNAShopClickData.h"

#include "game/core/analytics/GameDDNAKeys.h"

namespace game {

void GameDDNAShopClickData::LunchDDNA(const std::string& buttonID) {
    // Stored class-wide so that it outlives this event; it stays until another click or ClearCache
    // replaces it.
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

} // namespace game
