/*
 * Sorts the items of the running events into sale, new-pack and new in-app lists, and keeps a
 * separate map of items being bought. Build fills the lists only; the map starts empty and is
 * filled by AddPurchaseData or, on a refresh, by CarryPurchases.
 */
#include "online/liveops/GameBEStoreData.h"

#include "online/liveops/BERawData.h"

namespace online {

namespace {
void Collect(const BERawData& data, const BEParentEventData& parent, const std::vector<BESubItemData>& items,
             std::vector<GameBEStoreItemData>& out) {
    for (const auto& item : items) {
        const BESalePackageData* package = data.FindPackage(item.packageId);
        if (package == nullptr) {
            continue;
        }
        // Parent, item and package are copied, so the entry stays usable after the document is
        // replaced.
        out.push_back(GameBEStoreItemData{parent, item, *package, item.storeID});
    }
}
} // namespace

GameBEStoreData GameBEStoreData::Build(const BERawData& data, const std::vector<BEParentEventData>& active) {
    GameBEStoreData store;
    for (const auto& parent : active) {
        Collect(data, parent, parent.saleItems, store.saleDataList);
        Collect(data, parent, parent.newpackItems, store.newpackDataList);
        Collect(data, parent, parent.newIapItems, store.newIapDataList);
    }
    return store;
}

const GameBEStoreItemData* GameBEStoreData::GetSaleItemData(int storeId) const {
    for (const auto& item : saleDataList) {
        if (item.storeID == storeId) {
            // Points into saleDataList and is valid only while this store data and its list stay
            // unchanged. With several sales on one store id the first in event order wins.
            return &item;
        }
    }
    return nullptr;
}

void GameBEStoreData::AddPurchaseData(const GameBEStoreItemData& item) {
    if (item.parentData.IsActive()) {
        // One record per store id: a later item with the same id replaces the earlier one.
        m_PurchaseData[item.storeID] = item;
    } else {
        m_PurchaseData.erase(item.storeID);
    }
}

const GameBEStoreItemData* GameBEStoreData::GetPurchaseData(int storeId) const {
    auto it = m_PurchaseData.find(storeId);
    return it != m_PurchaseData.end() ? &it->second : nullptr;
}

void GameBEStoreData::RemovePurchaseData(int storeId) { m_PurchaseData.erase(storeId); }

void GameBEStoreData::CarryPurchases(const GameBEStoreData& earlier) {
    for (const auto& [storeId, item] : earlier.m_PurchaseData) {
        // Going through AddPurchaseData applies its test again, so a purchase whose event has
        // ended is not carried over.
        AddPurchaseData(item);
    }
}

} // namespace online
