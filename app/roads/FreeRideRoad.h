#pragma once
// FreeRideRoad: what the headless run shows of the free ride: from the map it opens the trail
// selection popup as the trail-riding building does, taps the first trail (paying its energy),
// plays the ride with a finger on the screen (the first-ride guide step by step when it runs: a
// swipe across, a tap, a drag up from the horse, a tap on the guide's wheat; then a drag up for
// full speed, a tap on every goods item that comes near and on the bag button when the bag is
// full), logs the bag and the harvest and taps the harvest box through back to the map. Every
// wait is bounded, so a missing piece ends the road with a log line instead of stalling the run.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"

#include <optional>

namespace game {
class FreeRideSceneManager;
} // namespace game

namespace app {

class FreeRideRoad {
public:
    static engine::Routine Run();

    // Where a finger touches the horse (the middle of its body as the ride's camera sees it), and
    // where a goods item lies on the screen; none when off the screen or without a camera.
    static std::optional<engine::Vector2> HorseOnScreen(const game::FreeRideSceneManager& ride);
    static std::optional<engine::Vector2> OnScreen(const game::FreeRideSceneManager& ride, engine::Vector3 world);
};

} // namespace app
