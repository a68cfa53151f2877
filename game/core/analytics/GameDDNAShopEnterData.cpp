/*
 * Reports that the player has opened the main store or a shop popup. The entry points differ only
 * in the id, name and source text they choose; all of them end in Enter, which makes the three
 * values the current shop context and then passes them to the analytics manager. The context
 * outlives the call, so a transaction built later can read it.
 */
#include "game/core/analytics/GameDDNAShopEnterData.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/GameAssetsControl.h"

namespace game {

void GameDDNAShopEnterData::Enter(const std::string& shopID, const std::string& shopName,
                                  const std::string& shopSource) {
    // The context is pushed first and without regard to the manager, so it is set even when
    // Instance() gives null and no event goes out.
    PushShopData(shopID, shopName, shopSource);
    if (GameDDNAManager* manager = GameDDNAManager::Instance()) {
        manager->SendShopEnterDDNA(shopName, shopSource, shopID);
    }
}

void GameDDNAShopEnterData::EnterMainStore(analytics::DDNAShopSource source, const std::string& buttonSourceName) {
    const char* shop = source == analytics::DDNAShopSource::OOC   ? "Main_coin"
                       : source == analytics::DDNAShopSource::OOG ? "Main_gems"
                       : source == analytics::DDNAShopSource::OOE ? "Main_energy"
                                                       : "Main store";
    Enter(shop, shop, buttonSourceName.empty() ? DDNAShopSourceName(source) : buttonSourceName);
}

void GameDDNAShopEnterData::EnterGoodsPopup() {
    Enter("out of materials", "out of materials", DDNAShopSourceName(analytics::DDNAShopSource::OOM));
}

void GameDDNAShopEnterData::EnterOOCPopup() {
    Enter("out of coins", "out of coins", DDNAShopSourceName(analytics::DDNAShopSource::OOC));
}

void GameDDNAShopEnterData::EnterOOEPopup() {
    Enter("out of energy", "out of energy", DDNAShopSourceName(analytics::DDNAShopSource::OOE));
}

void GameDDNAShopEnterData::EnterOOFPopup() {
    Enter("out of forage", "out of forage", DDNAShopSourceName(analytics::DDNAShopSource::OOF));
}

void GameDDNAShopEnterData::EnterVipPopup(const std::string& source) {
    Enter("New VIP store", "New VIP store", source);
}

void GameDDNAShopEnterData::EnterStarterPackPopup(const std::string& outfitTag) {
    auto pack = game::GameAssetsControl::GetSpecialOfferPackData(outfitTag);
    // The null test comes first, so the name is read only from a pack that exists; a pack with an
    // empty name also falls back to the tag.
    Enter(outfitTag, pack && !pack->ddnaName.empty() ? pack->ddnaName : outfitTag, "Auto_buyPremiumItem");
}

} // namespace game
