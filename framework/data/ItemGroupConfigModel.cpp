/*
 * Looks groups up by walking the loaded table in its own order, so the first match wins when
 * several rows fit. Lookups by id and name hand out copies, the lookup by category a pointer into
 * the table. The queries for the used item, the next upgrade and the pack price check the group's
 * type first and log one of the wrong kind. Which step of a chain is in use is not held here but
 * read from and written to the inventory model; without that model the queries answer empty and
 * nothing is changed.
 */
#include "framework/data/ItemGroupConfigModel.h"

#include "framework/core/extensions/CollectionExtensions.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cstddef>

namespace fw {

std::string ItemGroupConfigTypeName(ItemGroupConfigType type) {
    switch (type) {
    case ItemGroupConfigType::Pack:
        return "Pack";
    case ItemGroupConfigType::Upgrades:
        return "Upgrades";
    }
    // Reached only by a number that names no enumerator: a 7 cast to the type gives "7".
    return std::to_string(static_cast<int>(type));
}

std::string ItemGroupConfigData::ToLogString() const {
    using C = ICollectionExtensions;
    return "ItemGroupConfigData: Id: " + id + ", Name: " + name + ",  Category: " + category +
           ", Index: " + std::to_string(index) + "\n\tType: " + ItemGroupConfigTypeName(type) +
           ",\n\tRestrictions: " + C::ArrayString(restrictions) + ",\n\tItemIds: " + C::ArrayString(items) +
           "\n\tAssets: " + C::ArrayString(assets) + ",\n\tProperties: " + C::ArrayString(properties);
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroup(const std::string& id) const {
    for (const auto& group : _configs) {
        if (group.id == id) {
            return group.Clone();
        }
    }
    return std::nullopt;
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroupByName(const std::string& name) const {
    for (const auto& group : _configs) {
        if (group.name == name) {
            return group.Clone();
        }
    }
    return std::nullopt;
}

// The pointer leads into _configs, so it must not be kept across a change or reload of the table.
const ItemGroupConfigData* ItemGroupConfigModel::GetGroupByCategory(const std::string& category) const {
    for (const auto& group : _configs) {
        if (group.category == category) {
            return &group;
        }
    }
    return nullptr;
}

std::vector<ItemGroupConfigData> ItemGroupConfigModel::GetAllGroups() const {
    std::vector<ItemGroupConfigData> all = _configs;
    // Sorts the copy, so the table keeps its order for the first-match lookups; groups with equal
    // index stay in table order.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return all;
}

std::string ItemGroupConfigModel::GetUsedItemId(const std::string& groupId) const {
    const auto group = GetGroup(groupId);
    return group ? GetUsedItemId(*group) : "";
}

// An item may stand in several chains, so the loop goes on after the first hit. An item that is in
// no chain answers true.
bool ItemGroupConfigModel::UseFurthestOwnedSteps(const std::string& itemId) {
    bool saved = true;
    for (const auto& group : _configs) {
        if (group.type == ItemGroupConfigType::Upgrades &&
            std::find(group.items.begin(), group.items.end(), itemId) != group.items.end()) {
            // The call stands left of && so that a failed save in one chain does not stop the
            // later chains from being handled.
            saved = UseFurthestOwnedStep(group) && saved;
        }
    }
    return saved;
}

bool ItemGroupConfigModel::UseFurthestOwnedStep(const ItemGroupConfigData& itemGroup) {
    // Neither case is a failure, as there is nothing to save: the result is false only when a save
    // failed.
    if (itemGroup.type != ItemGroupConfigType::Upgrades || !inventoryStateModel) {
        return true;
    }
    InventoryStateModel& inventory = *inventoryStateModel;
    // The step in use is owned, so the furthest owned one is never behind it.
    std::ptrdiff_t target = -1;
    // Walks the whole chain, so the last owned step wins even across gaps: with steps a, b, c, d
    // and a and c owned, target ends at 2 (c).
    for (std::size_t i = 0; i < itemGroup.items.size(); ++i) {
        if (inventory.HasItem(itemGroup.items[i])) {
            target = static_cast<std::ptrdiff_t>(i);
        }
    }
    // No step is owned, so there is none to put in use.
    if (target < 0) {
        return true;
    }
    bool saved = true;
    for (std::size_t i = 0; i < itemGroup.items.size(); ++i) {
        const std::string& step = itemGroup.items[i];
        const bool inUse = static_cast<std::ptrdiff_t>(i) == target;
        // Steps not owned are passed over, and a flag that is already right is not written, so a
        // repeated call saves nothing. As the target is the last owned step, the earlier ones go
        // out of use before it comes into use.
        if (inventory.HasItem(step) && inventory.ItemInUse(step) != inUse) {
            saved = inventory.SetItemUsability(step, inUse) && saved;
        }
    }
    return saved;
}

std::string ItemGroupConfigModel::GetUsedItemId(const ItemGroupConfigData& itemGroup) const {
    if (itemGroup.type != ItemGroupConfigType::Upgrades) {
        engine::Debug::LogError("Attempted to get next item upgrade for an item group of type: " +
                                ItemGroupConfigTypeName(itemGroup.type));
        return "";
    }
    if (!inventoryStateModel) {
        return "";
    }
    // The inventory's order decides, not the chain's: if two steps were in use, the one listed
    // first in the inventory would be answered.
    for (const auto& used : inventoryStateModel->GetItemsInUse()) {
        auto it = std::find(itemGroup.items.begin(), itemGroup.items.end(), used.itemConfigId);
        if (it != itemGroup.items.end()) {
            return *it;
        }
    }
    return "";
}

std::optional<std::string> ItemGroupConfigModel::GetNextUpgradeItemId(const std::string& itemId,
                                                                      const std::string& groupId) const {
    const auto group = GetGroup(groupId);
    if (!group) {
        return std::nullopt;
    }
    if (group->type != ItemGroupConfigType::Upgrades) {
        engine::Debug::LogError("Attempted to get next item upgrade for an item group of type: " +
                                ItemGroupConfigTypeName(group->type));
        return "";
    }
    auto it = std::find(group->items.begin(), group->items.end(), itemId);
    // The end check must come before std::next, which may not step past the end. In the chain a,
    // b, c, item a gives b, while c and an unlisted item give none.
    if (it == group->items.end() || std::next(it) == group->items.end()) {
        return std::nullopt;
    }
    return *std::next(it);
}

std::optional<ItemConfigData> ItemGroupConfigModel::GetPackCost(const std::string& groupId) const {
    const auto group = GetGroup(groupId);
    if (!group) {
        engine::Debug::LogError("Cannot find a pack cost item for item group with id " + groupId);
        return std::nullopt;
    }
    if (group->type != ItemGroupConfigType::Pack) {
        engine::Debug::LogError("Attempted to get cost for an item group type that is not a pack: " +
                                ItemGroupConfigTypeName(group->type));
        return std::nullopt;
    }
    // The first member of type PackCost in list order is the price item. Empty ids and ids without
    // a configuration are passed over, and without an item model no member matches, which ends in
    // the logged error below.
    for (const auto& memberId : group->items) {
        auto item = itemConfigModel && !memberId.empty() ? itemConfigModel->GetItem(memberId) : std::nullopt;
        if (item && item->itemType == ItemType::PackCost) {
            return item;
        }
    }
    engine::Debug::LogError("Cannot find a pack cost item for item group with id " + groupId);
    return std::nullopt;
}

} // namespace fw
