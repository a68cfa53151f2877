#pragma once
// LevelData: one competition level of the design table "LevelRequirement": its number, names,
// skill requirements and energy costs. Owned by the level-info manager's level map.

#include "game/core/RoleSkillType.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

struct LevelData {
    int LevelIndex = 0;          // column 0
    std::string CompetitionName; // column 1
    std::string LeveName;        // column 2
    int CostEnergyNum = 0;       // column 7
    int ReplayCostEnergyNum = 0; // column 8
    // Stamina (column 5), jump (4), speed (6) in this order; only cells above 0.
    std::vector<std::pair<RoleSkillType, int>> HorseSkillRequirement;
    // Style (column 3); only a cell above 0.
    std::vector<std::pair<RoleSkillType, int>> GirlSkillRequirement;
};

} // namespace game
