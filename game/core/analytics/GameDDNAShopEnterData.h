#pragma once
// GameDDNAShopEnterData: the "shopEntered" event of the store and the shop popups. Each entry
// pushes its shop id, name and source as the current shop context (GameDDNAShopDataBase) and sends
// the event with the pack timers and the player values; the shop's ClearCache ends the context.
// Static entry points.

#include "analytics/DDNAShopSource.h"
#include "game/core/analytics/GameDDNAShopDataBase.h"

#include <string>

namespace game {

class GameDDNAShopEnterData : public GameDDNAShopDataBase {
public:
    GameDDNAShopEnterData() : GameDDNAShopDataBase("shopEntered") {}

    // Shop id and name "Main_coin" (OOC), "Main_gems" (OOG), "Main_energy" (OOE), else "Main
    // store"; the source is the button source name, or the source's name when that is empty.
    static void EnterMainStore(analytics::DDNAShopSource source, const std::string& buttonSourceName = {});
    static void EnterGoodsPopup();                        // OOM, "out of materials"
    static void EnterOOCPopup();                          // OOC, "out of coins"
    static void EnterOOEPopup();                          // OOE, "out of energy"
    static void EnterOOFPopup();                          // OOF, "out of forage"
    static void EnterVipPopup(const std::string& source); // "New VIP store"
    // An outfit offer: shop id the outfit tag, name its pack's analytics name (the tag without a
    // pack), source "Auto_buyPremiumItem".
    static void EnterStarterPackPopup(const std::string& outfitTag);

    // Pushes the context and sends the event.
    static void Enter(const std::string& shopID, const std::string& shopName, const std::string& shopSource);
};

} // namespace game
