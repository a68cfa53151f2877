#pragma once
// FreeRideRoadDemo: what the headless run shows of the free ride: from the map it opens the trail
// selection popup as the trail-riding building does, picks the first trail (paying its energy),
// plays the ride with simulated gestures (the first-ride guide step by step when it runs, then
// full speed and a tap on every goods item that comes near), logs the bag and the harvest and
// returns to the map with the gift box. Every wait is bounded, so a missing piece ends the road
// with a log line instead of stalling the run.

#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class FreeRideRoadDemo {
public:
    // The run's player: taps the control `find` answers (naming it `what`) as a finger would, and
    // says whether a step it could not take failed the run.
    struct Player {
        std::function<engine::Routine(std::string what, std::function<engine::GameObject*()> find)> tap;
        std::function<bool()> failed;
    };
    static engine::Routine Run(Player player);
};

} // namespace game
