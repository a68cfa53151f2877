#pragma once
// TrackData: one trail of the free ride (design table "FreeRide"): its localised name, the player
// levels it is listed for and its rows by player level. A plain value read by FreeRideGLDData.

#include "game/training/TrailElement.h"

#include <map>
#include <string>
#include <vector>

namespace game {

struct TrackData {
    std::string TrailName;
    std::vector<int> AvailableLevel;
    std::map<int, TrailElement> PerLevelData;

    // The row for a player of that level: the highest row at or below the level, the lowest row for
    // a player below every row; null (logged) when the trail has no rows.
    const TrailElement* GetTrailData(int level) const;
};

} // namespace game
