#pragma once
// MirraStoreItemData: the run-time record of one sellable store item: its framework key, store
// product id, kind of purchase, the items a pack contains and the packs containing it, and whether
// it is owned. One record per item id, owned by the store configuration; the store control changes
// IsPurchased in place.

#include "studio/core/store/MirraStoreID.h"

#include <set>
#include <string>
#include <vector>

namespace game {

using studio::MirraStoreID;

// The kind of a store purchase; the values are those of the stored item asset.
enum class MirraProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct MirraStoreItemData {
    MirraStoreID Id = MirraStoreID::None;
    std::string Key;             // the framework item config id (purchases, prices, inventory)
    std::string StoreSpecificId; // the store's product id
    MirraProductType ProductType = MirraProductType::NonConsumable;
    std::vector<MirraStoreID> SlotIds; // the items this pack contains
    std::set<MirraStoreID> ParentIds;  // the packs whose slots hold this item
    bool NboAutoUnlock = false;
    bool IsPurchased = false; // only ever true for non-consumables and subscriptions

    bool IsOwnable() const {
        return ProductType == MirraProductType::NonConsumable ||
               ProductType == MirraProductType::Subscription;
    }
};

} // namespace game
