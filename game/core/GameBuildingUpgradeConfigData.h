#pragma once
// GameBuildingUpgradeConfigData: what one upgrade of a building costs and gives, read from one
// level row of the building's section in the "upgraded" table (the upgrade from `level` to the next
// level). The upgrades table builds and caches these; callers get copies.

#include "game/core/CsvParser2.h"

namespace game {

struct GameBuildingUpgradeConfigData {
    int buildingType = 0; // a BuildingType value
    int level = 0;
    int BuildingLevel = 0;
    int PlayerLevelNeed = 0;
    int ConisCost = 0;
    int UpgradeTime = 0; // seconds (the table gives minutes)
    int XPReward = 0;
    int StoneCost = 0;
    int WoodCost = 0;
    int NailCost = 0;

    GameBuildingUpgradeConfigData() = default;
    // Cells that are not integers (or are missing) read 0.
    GameBuildingUpgradeConfigData(int type, int lv, const GLDRow& row);
};

} // namespace game
