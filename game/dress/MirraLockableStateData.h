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

    // Rebuilds the owned set from the stored list.
    void Init() { m_PurchasedItemIdSet = {purchasedItemIds.begin(), purchasedItemIds.end()}; }

    std::string ToLogString() const override {
        return GetStateName() + ": m_TempUnlockedItemIdSet [" +
               std::to_string(m_TempUnlockedItemIdSet.size()) + "], purchasedItemIds [" +
               std::to_string(purchasedItemIds.size()) + "]";
    }

    HF_JSON_FIELDS(MirraLockableStateData, purchasedItemIds)
};

} // namespace game
