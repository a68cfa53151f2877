/*
 * Looks up and changes the entries of one inventory record that the state model holds. Lookups by
 * id go through GetIndex, a scan from the front, so if two entries shared an id only the first
 * would be read or changed. IncreaseQuantity and SetQuantity both end in AddOrSet, the one place
 * here that creates an entry, while DecreaseQuantity works only on an entry that already exists. A
 * change edits the record in memory first and then answers with the result of Save.
 */
#include "framework/data/InventoryStateModel.h"

#include "framework/core/extensions/CollectionExtensions.h"
#include "framework/data/LooseCommit.h"
#include "runtime/base/Format.h"

namespace fw {

namespace {
// Its saves commit inside one player action (LooseCommit.h).
[[maybe_unused]] const bool kInventoryCountsAsOwned = fw::CountAsOwned("inventoryState");
} // namespace

std::string ItemData::ToString() const {
    return "[ItemData: ItemConfigId=" + itemConfigId + ", Quantity=" + std::to_string(quantity) +
           ", Catergory=" + category + ", InUse=" + (inUse ? "True" : "False") +
           ", Properties=" + ICollectionExtensions::ArrayString(properties) + "]";
}

// The position holds only until the list changes, so callers use it at once and must test for -1
// before indexing.
int InventoryStateModel::GetIndex(const std::string& itemConfigId) {
    const auto& items = Data().items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].itemConfigId == itemConfigId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Answers a clone, so editing the result does not change the inventory.
std::optional<ItemData> InventoryStateModel::GetItem(const std::string& itemConfigId) {
    const int index = GetIndex(itemConfigId);
    return index < 0 ? std::nullopt : std::optional<ItemData>(Data().items[index].Clone());
}

std::vector<ItemData> InventoryStateModel::GetItemsByCategory(const std::string& category) {
    std::vector<ItemData> found;
    for (const auto& item : Data().items) {
        if (item.category == category) {
            found.push_back(item);
        }
    }
    return found;
}

bool InventoryStateModel::ItemInUse(const std::string& itemConfigId) {
    const int index = GetIndex(itemConfigId);
    return index >= 0 && Data().items[index].inUse;
}

// Saves even when the flag already has the requested value.
bool InventoryStateModel::SetItemUsability(const std::string& itemConfigId, bool isUsable) {
    const int index = GetIndex(itemConfigId);
    if (index < 0) {
        return false;
    }
    Data().items[index].inUse = isUsable;
    return Save();
}

std::vector<ItemData> InventoryStateModel::GetItemsInUse() {
    std::vector<ItemData> found;
    for (const auto& item : Data().items) {
        if (item.inUse) {
            found.push_back(item);
        }
    }
    return found;
}

// Clears the flags first and saves once for the whole list, even when no item was in use.
bool InventoryStateModel::SetAllItemsUnUsed() {
    for (auto& item : Data().items) {
        item.inUse = false;
    }
    return Save();
}

// 0 can mean no entry or an entry with no pieces left; HasItem tells the two apart.
int InventoryStateModel::GetQuantity(const std::string& itemConfigId) {
    const int index = GetIndex(itemConfigId);
    return index < 0 ? 0 : Data().items[index].quantity;
}

bool InventoryStateModel::AddOrSet(const std::string& itemConfigId, int amount, bool set) {
    if (amount < 0) {
        engine::Debug::LogError(
            base::Format("InventoryStateModel: refused a negative amount {0} of {1}", amount, itemConfigId));
        return false;
    }
    const int index = GetIndex(itemConfigId);
    if (index >= 0) {
        auto& entry = Data().items[index];
        // With 5 held and an amount of 3, setting gives 3 and adding gives 8.
        entry.quantity = set ? amount : GameElementData::SaturatedSum(entry.quantity, amount, itemConfigId);
        return Save();
    }
    // The item table is consulted only for a new entry, so an item already held can change without
    // it. A missing model is refused like an unknown id.
    std::optional<ItemConfigData> config =
        itemConfigModel ? itemConfigModel->GetItem(itemConfigId) : std::nullopt;
    if (!config) {
        engine::Debug::LogError("Attempted to access non existing item config");
        return false;
    }
    ItemData entry;
    entry.itemConfigId = itemConfigId;
    entry.quantity = amount;
    // The category is copied when the entry is created, and GetItemsByCategory compares this
    // stored copy, not the item table.
    entry.category = config->category;
    Data().items.push_back(std::move(entry));
    return Save();
}

bool InventoryStateModel::IncreaseQuantity(const std::string& itemConfigId, int amount) {
    return AddOrSet(itemConfigId, amount, false);
}

bool InventoryStateModel::SetQuantity(const std::string& itemConfigId, int amount) {
    return AddOrSet(itemConfigId, amount, true);
}

bool InventoryStateModel::DecreaseQuantity(const std::string& itemConfigId, int amount) {
    // Subtracting a negative amount would add pieces, so it is refused before the lookup.
    if (amount < 0) {
        engine::Debug::LogError(
            base::Format("InventoryStateModel: refused a negative amount {0} of {1}", amount, itemConfigId));
        return false;
    }
    const int index = GetIndex(itemConfigId);
    if (index < 0) {
        return false;
    }
    auto& entry = Data().items[index];
    // Keeps the quantity from going below 0: with 3 held, taking 5 is refused whole, while taking
    // 3 leaves 0.
    if (entry.quantity < amount) {
        engine::Debug::LogWarning(base::Format("Tried to decrease {0} by {1} when only {2} are available",
                                               itemConfigId, amount, entry.quantity));
        return false;
    }
    entry.quantity -= amount;
    return Save();
}

// An item without an entry counts as 0 pieces, so a restriction with value 0 is met without owning
// it.
bool InventoryStateModel::VerifyRestriction(const GameElementData& restriction) {
    return restriction.type == GameElementType::Item && GetQuantity(restriction.key) >= restriction.value;
}

} // namespace fw
