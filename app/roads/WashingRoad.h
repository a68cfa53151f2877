#pragma once
// WashingRoad: a wash as the headless run plays it: from the map, the cleaning centre's
// information panel enters the washing scene; simulated touches drag the brush from its tray over
// the horse until it is clean; the run logs the experience and energy earned, the water used and
// the cleaning centre's rest timer, and ends back on the map. Starts on the map with the cleaning
// centre built; a centre still resting is brought to idle by moving the clock on first.

#include "runtime/engine/routines/Routine.h"

namespace app {

class WashingRoad {
public:
    static engine::Routine Run();
};

} // namespace app
