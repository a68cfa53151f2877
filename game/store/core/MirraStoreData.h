#pragma once
// MirraStoreData: the authored store items, the settings asset "MirraStoreDatas" of the resources
// (JSON of the members below, ids and product types by number). Each row names an item id, the
// framework item it is sold as, its store product ids, its kind of purchase and the items it holds
// when it is a pack. The resources own the asset and cache it; Instance() reads it once per engine
// world. The store configuration turns the rows into run-time records; the store items service
// fills allProductItemsDic. Main thread only.

#include "game/store/core/MirraStoreItemData.h"
#include "runtime/engine/core/Object.h"
#include "runtime/json/JsonFields.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// One authored row, in the asset's stored order.
struct MirraStoreItem {
    bool foldout = true; // editor display state only
    MirraStoreID productId = static_cast<MirraStoreID>(0);
    std::string itemIdString; // the framework's item config id
    std::string iosIapString; // the iOS product id; the fallback key; the items service's IAP id
    std::string gpIapString;  // the Android product id (the store-specific id)
    std::string amIapString;  // a third store's product id; not read
    MirraProductType productType = MirraProductType::NonConsumable;
    bool isNoAdsLap = false; // not read
    bool relatedItemsFoldout = true;
    std::vector<MirraStoreID> relatedStoreItems; // the items this pack holds
    bool nboAutoUnlock = false;

    HF_JSON_FIELDS(MirraStoreItem, foldout, productId, itemIdString, iosIapString, gpIapString, amIapString,
                   productType, isNoAdsLap, relatedItemsFoldout, relatedStoreItems, nboAutoUnlock)
};

class MirraStoreData : public engine::Object {
public:
    static constexpr const char* ResourceName = "MirraStoreDatas";

    bool isDBReady = false; // nothing sets it at run time
    std::vector<MirraStoreItem> allProductItems;
    std::map<MirraStoreID, MirraStoreItem> allProductItemsDic; // empty in the asset

    std::string GetTypeName() const override { return "game::MirraStoreData"; }
    bool isDataReady() const { return isDBReady; }

    // The asset of the resources, or null when it is missing or does not read (logged).
    static MirraStoreData* Instance();
    // Registers the asset type with the resources (once).
    static void RegisterAssetType();
    // The rows the game ships in "MirraStoreDatas", for the store control that stands in before the
    // store module runs where the resources hold no asset (tools, tests of other modules).
    static std::vector<MirraStoreItem> ShippedItems();

    HF_JSON_FIELDS(MirraStoreData, isDBReady, allProductItems)
};

} // namespace game
