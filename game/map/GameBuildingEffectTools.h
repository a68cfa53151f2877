#pragma once
// GameBuildingEffectTools: class-level helpers of the map's building effects; here what the
// building screens ask about a building type. Stateless; main thread only.

#include "game/map/BuildingType.h"

namespace game {

class GameBuildingEffectTools {
public:
    // The building is repaired rather than constructed (its fix state in the upgrade table is Fix);
    // false without the upgrade table.
    static bool BuildIsFixedType(BuildingType type);
};

} // namespace game
