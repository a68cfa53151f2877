/*
 * Edits the owned-item list and moves it to and from JSON for the cloud copy. An import is
 * validated completely by ReadCloudIds before ResumeDataByJson touches the record, then applied
 * through the same remove and purchase calls that work on single items.
 */
#include "game/core/GameDressStateModel.h"

#include "framework/data/LooseCommit.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"

namespace game {

namespace {
// Its saves commit inside one player action (LooseCommit.h).
[[maybe_unused]] const bool kDressRecordCountsAsOwned = fw::CountAsOwned("GameDressState");
} // namespace

void GameDressStateModel::set_purchasedItemIds(std::vector<std::string> itemIds) {
    GameDressStateData& data = Data();
    data.purchasedItemIds = std::move(itemIds);
    // Init must follow the assignment, because the membership set is derived from the list.
    data.Init();
    Save();
}

std::string GameDressStateModel::cdpJson() {
    return json::ToJson(Data().purchasedItemIds);
}

std::optional<std::vector<std::string>> GameDressStateModel::ReadCloudIds(const std::string& text) {
    json::JsonResult<json::Tree> tree = json::ParseTree(text);
    if (!tree.ok() || !tree.value().is_array()) {
        // The record reader would take null for an empty list and drop every owned item.
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const json::Tree& element : tree.value()) {
        // A single element of another type rejects the whole array, so a partial list is never
        // imported.
        if (!element.is_string()) {
            return std::nullopt;
        }
        ids.push_back(element.get<std::string>());
    }
    return ids;
}

bool GameDressStateModel::ResumeDataByJson(const std::string& text) {
    const std::optional<std::vector<std::string>> ids = ReadCloudIds(text);
    if (!ids) {
        engine::Debug::LogError("GameDressStateModel->ResumeDataByJson: the cloud copy is not a list of item ids "
                                "(" + std::to_string(text.size()) + " characters); the owned items are kept");
        return false;
    }
    // A copy is needed because RemovePurchaseItem changes the list being walked. With a and b
    // owned and a cloud list of b, c, b, the result is b, c.
    const std::vector<std::string> owned = Data().purchasedItemIds;
    for (const std::string& id : owned) {
        RemovePurchaseItem(id);
    }
    for (const std::string& id : *ids) {
        PurchaseItem(id);
    }
    return true;
}

} // namespace game
