/*
 * Builds the icon's resource path from the building type's name; loading the sprite is left to the
 * caller.
 */
#include "game/map/GameBuildingShopItemTools.h"

#include "game/core/GameUpgradesGLD.h"
#include "runtime/base/Format.h"

namespace game {

std::string GameBuildingShopItemTools::GetItemIcon(BuildingType type) {
    return base::Format("BuildingPrefabs/icon/{0}", BuildingTypeName(static_cast<int>(type)));
}

} // namespace game
