#pragma once
// IMirraLockStateModel: what a lockable item's view needs of the model that keeps owned items: the
// owned set (stored) and the items unlocked for this run only (not stored). Implemented by
// MirraLockableStateModel; views hold the model the injection context shares.

#include <string>

namespace game {

class IMirraLockStateModel {
public:
    virtual ~IMirraLockStateModel() = default;
    // For this run only; nothing is saved.
    virtual void TempUnlockItem(const std::string& itemId) = 0;
    virtual bool IsTempUnlocked(const std::string& itemId) = 0;
    virtual void ClearTempUnlockFlags() = 0;
    // Owns the item from now on and saves at once; an owned item changes nothing.
    virtual void PurchaseItem(const std::string& itemId) = 0;
    virtual bool IsItemPurchased(const std::string& itemId) = 0;
};

} // namespace game
