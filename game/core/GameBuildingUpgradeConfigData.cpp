/*
 * Builds one building upgrade record by reading fixed columns of a table row, tolerating short
 * rows and saturating the time.
 */
#include "game/core/GameBuildingUpgradeConfigData.h"

#include "game/core/GameGLDDefine.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace game {

namespace {

// The bounds check lets a row with fewer than eight cells load, with zeros for the rest.
int CellInt(const GLDRow& row, std::size_t column) {
    return column < row.size() ? GameGLDDefine::TextToInt(row[column]) : 0;
}

// Minutes as seconds, saturated: a huge cell must not wrap into a short or negative time.
int MinutesToSeconds(int minutes) {
    // Widening comes before the multiplication: 35791395 minutes make 2147483700 seconds, which
    // overflows int and is clamped to 2147483647.
    const long long seconds = static_cast<long long>(minutes) * 60;
    return static_cast<int>(std::clamp<long long>(seconds, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

} // namespace

GameBuildingUpgradeConfigData::GameBuildingUpgradeConfigData(int type, int lv, const GLDRow& row)
    : buildingType(type), level(lv), BuildingLevel(CellInt(row, 0)), PlayerLevelNeed(CellInt(row, 1)),
      ConisCost(CellInt(row, 2)), UpgradeTime(MinutesToSeconds(CellInt(row, 3))), XPReward(CellInt(row, 4)),
      StoneCost(CellInt(row, 5)), WoodCost(CellInt(row, 6)), NailCost(CellInt(row, 7)) {}

} // namespace game
