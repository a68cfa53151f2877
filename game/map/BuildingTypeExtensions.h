#pragma once
// BuildingTypeExtensions: what the game asks of a building type itself. Class-wide functions only.

#include "game/core/BuildingType.h"

namespace game {

class BuildingTypeExtensions {
public:
    // Buildings whose work timer is a cool-down after a care activity (the animal is free again at
    // once): the feeding house, the cleaning centre, the stable, the greenhouse and the picnic.
    static bool IsCoolingType(BuildingType type);
};

} // namespace game
