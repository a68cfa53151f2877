#pragma once
// The inventory: pieces held per item, the in-use flags and the changes that add or take pieces.
// Every change saves the whole record and answers the save's result; a change that cannot be made
// (an unknown item, a negative amount, more pieces taken than held) changes and saves nothing and
// answers false. Bound as a cross-context singleton; main thread only.

#include "framework/data/InventoryStateData.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/StateModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class InventoryStateModel : public StateModel<InventoryStateData> {
    HF_INJECTABLE(InventoryStateModel, StateModelBase);

public:
    HF_INJECT(std::shared_ptr<ItemConfigModel>, itemConfigModel);

    int ItemsCount() { return static_cast<int>(Data().items.size()); }
    int GetIndex(const ItemData& itemData) { return GetIndex(itemData.itemConfigId); }
    // Position of the first entry of the item; -1 when none.
    int GetIndex(const std::string& itemConfigId);
    std::optional<ItemData> GetItem(const std::string& itemConfigId);
    std::vector<ItemData> GetItemsByCategory(const std::string& category);
    // An entry exists, even with 0 pieces.
    bool HasItem(const std::string& itemConfigId) { return GetIndex(itemConfigId) >= 0; }
    bool ItemInUse(const std::string& itemConfigId);
    // False without saving when the item is not owned.
    bool SetItemUsability(const std::string& itemConfigId, bool isUsable);
    bool SetItemInUse(const std::string& itemConfigId) { return SetItemUsability(itemConfigId, true); }
    bool SetItemUnUsed(const std::string& itemConfigId) { return SetItemUsability(itemConfigId, false); }
    std::vector<ItemData> GetItemsInUse();
    bool SetAllItemsUnUsed();
    int GetQuantity(const std::string& itemConfigId);

    // The element's value in pieces of its key (its type is not checked).
    bool IncreaseQuantity(const GameElementData& gameElement) {
        return IncreaseQuantity(gameElement.key, gameElement.value);
    }
    // Adds the pieces (a quantity beyond the largest value stays at the largest value, logged).
    bool IncreaseQuantity(const std::string& itemConfigId, int amount);
    bool SetQuantity(const std::string& itemConfigId, int amount);
    // An entry that reaches 0 stays in the inventory.
    bool DecreaseQuantity(const std::string& itemConfigId, int amount);

    // Only Item restrictions: the pieces held of its key are at least its value.
    bool VerifyRestriction(const GameElementData& restriction);

private:
    bool AddOrSet(const std::string& itemConfigId, int amount, bool set);
};

} // namespace fw
