#pragma once
// LevelData: one competition level of the design table "LevelRequirement": its number, names and
// energy costs. Owned by the level-info manager's level map.

#include <string>

namespace game {

struct LevelData {
    int LevelIndex = 0;          // column 0
    std::string CompetitionName; // column 1
    std::string LeveName;        // column 2
    int CostEnergyNum = 0;       // column 7
    int ReplayCostEnergyNum = 0; // column 8
};

} // namespace game
