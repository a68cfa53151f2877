#pragma once
// GameBuildingShopDefine: the class-wide events of the building shop: its buy button for a
// building, and the shop opening (false: the buildings' panels step aside) or closing (true). The
// events live per engine world. Main thread only.

#include "game/core/BuildingStateStruct.h"
#include "runtime/base/Event.h"

namespace game {

class GameBuildingShopDefine {
public:
    // (the building's state record) the shop's buy button of that building.
    static base::Event<const BuildingStateStruct&>& UpgradeBuild();
    // False when the building shop opens, true when it closes.
    static base::Event<bool>& BuildingShopPlaneActive();
};

} // namespace game
