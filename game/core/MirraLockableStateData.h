#pragma once
// MirraLockableStateData: the stored record of lockable items: the ids the player owns (in the order
// they were first added, never twice) and the items unlocked for this run only. Concrete records
// (the dress state) derive from it and name their state row. The membership sets are not stored;
// Init rebuilds the owned set from the list after every load. Owned by its state model.

#include "framework/data/IStateData.h"
#include "runtime/json/JsonFields.h"

#include <set>
#include <string>
#include <vector>

namespace game {

struct MirraLockableStateData : fw::IStateData {
    std::set<std::string> m_TempUnlockedItemIdSet;
    std::vector<std::string> purchasedItemIds;
    std::set<std::string> m_PurchasedItemIdSet;

    // Rebuilds the owned set from the stored list and drops repeated ids from the list (a file
    // holding one twice would keep a copy after the item is removed, and own it again next start).
    void Init() {
        m_PurchasedItemIdSet.clear();
        std::vector<std::string> unique;
        unique.reserve(purchasedItemIds.size());
        for (std::string& id : purchasedItemIds) {
            if (m_PurchasedItemIdSet.insert(id).second) {
                unique.push_back(std::move(id));
            }
        }
        purchasedItemIds = std::move(unique);
    }

    std::string ToLogString() const override {
        return GetStateName() + ": m_TempUnlockedItemIdSet [" +
               std::to_string(m_TempUnlockedItemIdSet.size()) + "], purchasedItemIds [" +
               std::to_string(purchasedItemIds.size()) + "]";
    }

    HF_JSON_FIELDS(MirraLockableStateData, purchasedItemIds)
};

} // namespace game
