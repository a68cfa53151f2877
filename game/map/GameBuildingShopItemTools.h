#pragma once
// GameBuildingShopItemTools: what the building shop's items show of a building type. Stateless.

#include "game/core/BuildingType.h"

#include <string>

namespace game {

class GameBuildingShopItemTools {
public:
    // The sprite resource of the building's shop icon: "BuildingPrefabs/icon/{0}" with the type's
    // member name.
    static std::string GetItemIcon(BuildingType type);
};

} // namespace game
