#pragma once
// MapRoad: what the headless run shows of the farm map's buildings, through the tags and
// information panels the map scene builds: one building taken through the upgrade flow,
// rushed and collected, the truck sent, brought back by the clock and collected with its gift
// box, a greenhouse plot planted and harvested, and one building's scene entered. Each step logs
// what it saw.

#include "runtime/engine/routines/Routine.h"

namespace app {

class MapRoad {
public:
    static engine::Routine Run();
    // One building (a game::BuildingType) through the upgrade flow on the map, as Run plays them:
    // built (from the building shop while it has no level), rushed and collected.
    static engine::Routine Build(int buildingType);
};

} // namespace app
