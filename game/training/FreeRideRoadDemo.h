#pragma once
// FreeRideRoadDemo: what the headless run shows of the free ride: from the map it opens the trail
// selection popup as the trail-riding building does, picks the first trail (paying its energy),
// plays the ride with simulated gestures (the first-ride guide step by step when it runs, then
// full speed and a tap on every goods item that comes near), logs the bag and the harvest and
// returns to the map with the gift box. Every wait is bounded, so a missing piece ends the road
// with a log line instead of stalling the run.

#include "runtime/engine/routines/Routine.h"

namespace game {

class FreeRideRoadDemo {
public:
    static engine::Routine Run();
};

} // namespace game
