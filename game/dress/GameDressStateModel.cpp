/*
 * Replaces the player's owned item ids, writes them as a JSON list for the cloud copy, and
 * restores them from such a list.
 */
#include "game/dress/GameDressStateModel.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"

namespace game {

void GameDressStateModel::set_purchasedItemIds(std::vector<std::string> itemIds) {
    GameDressStateData& data = Data();
    data.purchasedItemIds = std::move(itemIds);
    data.Init();
    Save();
}

std::string GameDressStateModel::cdpJson() {
    return json::ToJson(Data().purchasedItemIds);
}

bool GameDressStateModel::ResumeDataByJson(const std::string& text) {
    json::JsonResult<std::vector<std::string>> read = json::FromJson<std::vector<std::string>>(text);
    if (!read.ok()) {
        engine::Debug::LogError("GameDressStateModel->ResumeDataByJson: the cloud copy is not a list of item ids (" +
                                read.error().ToString() + "); the owned items are kept");
        return false;
    }
    // A copy, so the removals cannot disturb the list being walked. It is taken only after the
    // text has been read, so unreadable text costs no items, whereas a valid empty list removes
    // them all.
    const std::vector<std::string> owned = Data().purchasedItemIds;
    for (const std::string& id : owned) {
        RemovePurchaseItem(id);
    }
    for (const std::string& id : read.value()) {
        PurchaseItem(id);
    }
    return true;
}

} // namespace game
