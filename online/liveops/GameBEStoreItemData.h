#pragma once
// GameBEStoreItemData: one backend item as the store shows it: the parent event it belongs to, the
// item, the package it sells and the store id it is sold under. A plain value made by the store
// data (GameBEStoreData) from the document in use.

#include "online/liveops/BEParentEventData.h"
#include "online/liveops/BESalePackageData.h"
#include "online/liveops/BESubItemData.h"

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
};

} // namespace online
