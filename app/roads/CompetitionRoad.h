#pragma once
// CompetitionRoad: what the headless run shows of the obstacle competition: from the map it
// enters the competition the way the map's cup button does, chooses a level (or rides the
// tutorial run), plays the run with simulated press-and-hold jumps before each obstacle, logs the
// score, the place and the rewards, and goes through the result popups back to the map.

#include "runtime/engine/routines/Routine.h"

namespace app {

class CompetitionRoad {
public:
    static engine::Routine Run();
};

} // namespace app
