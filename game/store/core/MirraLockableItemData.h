#pragma once
// MirraLockableItemData: how one lockable item (a cloth, a look, a horse) is unlocked: by the store
// pack that contains it, an in-game price, a rewarded video or the player's level. Authored on the
// item's view and handed to its MirraLockableStateControl; a plain value.

#include "game/core/ClothesData.h"
#include "studio/core/store/MirraStoreID.h"

#include <string>

namespace game {

struct MirraLockableItemData {
    // The id in the lock state model and the rewarded video's key.
    std::string itemId;
    // The store item whose purchase unlocks this item.
    studio::MirraStoreID storeProductId = studio::MirraStoreID::AllItems;
    // 1 or more: the item can be bought with in-game currency.
    int price = 0;
    // Needed by a level lock.
    int level = 0;
    MirraLockType lockType = MirraLockType::Non;
    // A video unlock counts as owned even when the item has a price.
    bool tempUnlockAsPurchased = true;
    // Analytics value; itemId when empty.
    std::string flurryKey;
};

} // namespace game
