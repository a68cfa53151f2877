#pragma once
// GameBEStoreItemData: one backend item as the store shows it: the parent event it belongs to, the
// item, the package it sells and the store id it is sold under. A plain value made by the store
// data (GameBEStoreData) from the document in use; kept as JSON with a purchase of it until the
// purchase's grant.

#include "online/liveops/BEParentEventData.h"
#include "online/liveops/BESalePackageData.h"
#include "online/liveops/BESubItemData.h"
#include "runtime/json/JsonFields.h"

namespace game {
class GameRewardData;
}

namespace online {

class GameBEStoreItemData {
public:
    BEParentEventData parentData;
    BESubItemData itemData;
    BESalePackageData packageData;
    int storeID = -1;

    // The package's grants and extra grants as one bundle: currencies and goods by their key,
    // clothing grants as the clothes the clothes table knows (others skipped).
    game::GameRewardData GetRewardData() const;

    HF_JSON_FIELDS(GameBEStoreItemData, parentData, itemData, packageData, storeID)
};

} // namespace online
