#pragma once
// MirraLockableStateModel<T>: the state model of lockable items over a record derived from
// MirraLockableStateData: which items the player owns (stored) and which are unlocked for this run
// (not stored); lockable item views see it as IMirraLockStateModel. The one concrete model is the
// dress state. Bound as a context singleton by its concrete type; main thread only.

#include "framework/data/StateModel.h"
#include "game/core/MirraLockableStateData.h"
#include "game/core/IMirraLockStateModel.h"

#include <string>
#include <type_traits>
#include <vector>

namespace game {

template <class T> class MirraLockableStateModel : public fw::StateModel<T>, public IMirraLockStateModel {
    static_assert(std::is_base_of_v<MirraLockableStateData, T>, "a lockable record");

public:
    // After the first load: the owned set is rebuilt from the stored list.
    bool ValidateInit() override {
        this->Data().Init();
        return fw::StateModel<T>::ValidateInit();
    }
    void PerformAfterSync() override { this->Data().Init(); }

    void TempUnlockItem(const std::string& itemId) override { this->Data().m_TempUnlockedItemIdSet.insert(itemId); }
    bool IsTempUnlocked(const std::string& itemId) override {
        return this->Data().m_TempUnlockedItemIdSet.count(itemId) > 0;
    }
    void RemoveTempUnlockedItem(const std::string& itemId) {
        this->Data().m_TempUnlockedItemIdSet.erase(itemId);
    }
    void ClearTempUnlockFlags() override { this->Data().m_TempUnlockedItemIdSet.clear(); }

    // Adds an item not owned yet and saves; nothing for an owned one.
    void PurchaseItem(const std::string& itemId) override { PurchaseItem(itemId, true); }
    void PurchaseItem(const std::string& itemId, bool save) {
        T& data = this->Data();
        if (!data.m_PurchasedItemIdSet.insert(itemId).second) {
            return;
        }
        data.purchasedItemIds.push_back(itemId);
        if (save) {
            this->Save();
        }
    }
    // Adds every id not owned yet, in order; with save, saves once (also when nothing was added).
    void PurchaseItems(const std::vector<std::string>& itemIds, bool save) {
        for (const auto& id : itemIds) {
            PurchaseItem(id, false);
        }
        if (save) {
            this->Save();
        }
    }
    bool IsItemPurchased(const std::string& itemId) override {
        return this->Data().m_PurchasedItemIdSet.count(itemId) > 0;
    }
    // Removes an owned item from the set and the list; no save.
    void RemovePurchaseItem(const std::string& itemId) {
        T& data = this->Data();
        if (data.m_PurchasedItemIdSet.erase(itemId) == 0) {
            return;
        }
        auto& ids = data.purchasedItemIds;
        for (auto it = ids.begin(); it != ids.end(); ++it) {
            if (*it == itemId) {
                ids.erase(it);
                break;
            }
        }
    }
    const std::vector<std::string>& purchasedItemIds() { return this->Data().purchasedItemIds; }

    bool SaveState() { return this->Save(); }
};

} // namespace game
