#pragma once
// GameDressStateData: the stored dress state (row "GameDressState"): the clothing items the player
// owns and the worn item ids per role. Stored as {"purchasedItemIds": [...], "roleDressItemIds":
// {role: [...]}}; the membership sets are not stored. Owned by GameDressStateModel.

#include "game/core/MirraLockableStateData.h"
#include "runtime/base/OrderedMap.h"

#include <string>
#include <vector>

namespace game {

struct GameDressStateData : MirraLockableStateData {
    base::OrderedMap<std::string, std::vector<std::string>> roleDressItemIds;

    std::string GetStateName() const override { return "GameDressState"; }
    std::string ToLogString() const override {
        return MirraLockableStateData::ToLogString() + ", roleDressItemIds [" +
               std::to_string(roleDressItemIds.size()) + "]";
    }
    GameDressStateData Clone() const { return *this; }

    HF_JSON_FIELDS_DERIVED(GameDressStateData, MirraLockableStateData, roleDressItemIds)
};

} // namespace game
