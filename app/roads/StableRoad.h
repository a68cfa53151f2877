#pragma once
// StableRoad: what the headless run shows of the stable. Starting on the map with the stable
// built and idle, it enters the stable through the building's information panel, shoes the hooves
// of a horseshoe set and fills the empty wheat-pack slots of a cleaning, pressing and dragging the
// tools as a player's touches do, logs the rewards, the goods spent and the stable's rest timer,
// and goes back to the map.

#include "runtime/engine/routines/Routine.h"

namespace app {

class StableRoad {
public:
    static engine::Routine Run();
};

} // namespace app
