/*
 * Answers questions about the loaded item records by scanning them in table order, so the first
 * match wins. Find serves the lookups by item id, and its null result becomes none or an empty
 * list in the public methods. Lists of whole items pass through ByIndex before they are returned.
 * Purchase lookups go from an item to its purchase id and then to the purchase model, which holds
 * the actual purchase record.
 */
#include "framework/data/ItemConfigModel.h"

#include "framework/core/extensions/CollectionExtensions.h"

#include <algorithm>

namespace fw {

std::string ItemTypeName(ItemType type) {
    switch (type) {
    case ItemType::Item:
        return "Item";
    case ItemType::Currency:
        return "Currency";
    case ItemType::Reward:
        return "Reward";
    case ItemType::PackCost:
        return "PackCost";
    }
    // An enum can hold a number that has no named constant; a value of 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

std::string ItemConfigData::ToLogString() const {
    using C = ICollectionExtensions;
    return "ItemConfigData: Id: " + id + ", Name: " + name + ", IAPConfigID: " + iapConfigId +
           ", Quantity: " + std::to_string(quantity) + ", Category: " + category +
           ", Index: " + std::to_string(index) + ",\n\tCurrencyKey: " + currencyKey +
           ",\n\tItemType: " + ItemTypeName(itemType) + ",\n\tItemKeyType: " + itemTypeKey +
           "\n\tCost: " + C::ArrayString(costs) +
           ",\n\tAlternativeCost: " + C::ArrayString(alternativeCosts) +
           ",\n\tRestrictions: " + C::ArrayString(restrictions) + ",\n\tAssets: " + C::ArrayString(assets) +
           ",\n\tProperties: " + C::ArrayString(properties);
}

namespace {
// Takes the list by value, so the sort never reorders the caller's records. The stable sort
// matters for equal indexes: items A, B, C with indexes 2, 1, 1 come back as B, C, A.
std::vector<ItemConfigData> ByIndex(std::vector<ItemConfigData> items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.index < b.index; });
    return items;
}
} // namespace

// The pointer refers into the loaded records, so use it at once and don't keep it across a change
// of that list. Null means the id is unknown.
const ItemConfigData* ItemConfigModel::Find(const std::string& itemId) const {
    for (const auto& item : _configs) {
        if (item.id == itemId) {
            return &item;
        }
    }
    return nullptr;
}

std::optional<ItemConfigData> ItemConfigModel::GetItem(const std::string& itemId) const {
    const ItemConfigData* item = Find(itemId);
    return item ? std::optional<ItemConfigData>(item->Clone()) : std::nullopt;
}

// An item without a purchase has an empty purchase id, so an empty argument matches the first such
// item.
std::optional<ItemConfigData> ItemConfigModel::GetItemByIapConfigId(const std::string& iapconfigId) const {
    for (const auto& item : _configs) {
        if (item.iapConfigId == iapconfigId) {
            return item.Clone();
        }
    }
    return std::nullopt;
}

// The item is recognised by its purchase id, not by its own id, which may be anything.
std::optional<ItemConfigData> ItemConfigModel::GetNoAdsItem() const {
    return GetItemByIapConfigId(NO_ADS_ID);
}

std::optional<IAPConfigData> ItemConfigModel::GetIAPConfigData(const std::string& itemId) const {
    const ItemConfigData* item = Find(itemId);
    // None covers three cases: an unknown item, an item with no purchase id, and no purchase model
    // to ask.
    if (!item || item->iapConfigId.empty() || !iapConfigModel) {
        return std::nullopt;
    }
    return iapConfigModel->GetIAP(item->iapConfigId);
}

// Takes two steps, first the item and then its purchase record; either one missing gives none.
std::optional<IAPConfigData> ItemConfigModel::GetNoAdsIAPItem() const {
    auto item = GetNoAdsItem();
    return item ? GetIAPConfigData(item->id) : std::nullopt;
}

std::vector<ItemConfigData> ItemConfigModel::GetItemsByCategory(const std::string& category) const {
    std::vector<ItemConfigData> found;
    for (const auto& item : _configs) {
        if (item.category == category) {
            found.push_back(item);
        }
    }
    return ByIndex(std::move(found));
}

std::vector<ItemConfigData> ItemConfigModel::GetAllItems() const {
    // Passing the member makes a copy, so the table order that the scans rely on stays as loaded.
    return ByIndex(_configs);
}

// An unknown item and an item without that asset both answer none.
std::optional<AssetData> ItemConfigModel::GetAsset(const std::string& itemId,
                                                   const std::string& assetId) const {
    if (const ItemConfigData* item = Find(itemId)) {
        for (const auto& asset : item->assets) {
            if (asset.id == assetId) {
                return asset;
            }
        }
    }
    return std::nullopt;
}

// Matches keep the order they have in the item's record; an unknown item gives an empty list.
std::vector<AssetData> ItemConfigModel::GetAssets(const std::string& itemId, AssetType assetType) const {
    std::vector<AssetData> found;
    if (const ItemConfigData* item = Find(itemId)) {
        for (const auto& asset : item->assets) {
            if (asset.assetType == assetType) {
                found.push_back(asset);
            }
        }
    }
    return found;
}

GameElementData ItemConfigModel::ToGameElement(const ItemConfigData& item) {
    switch (item.itemType) {
    case ItemType::PackCost:
        return GameElementData::CreateCurrency("soft", 0);
    case ItemType::Currency:
        // The key comes from the item's currency field, not its id: a quantity of 100 grants 100
        // of that currency.
        return GameElementData::CreateCurrency(item.itemTypeKey, item.quantity);
    // Takes in Item, Reward and any number without a named type.
    default:
        return GameElementData::CreateItem(item.id, item.quantity);
    }
}

} // namespace fw
