#pragma once
// TrainingRoad: what the headless run shows of the horse ring. From the map it enters the
// training scene, taps the running training's button and the skill popup's start button, watches
// the horse lap the ring on the ring's timer, taps the timer panel's rush button (paying gems),
// logs the experience that flew in and the ring back at rest, taps the trick game's button and
// draws each asked trick with a finger over the drawing area, and taps the choice screen's back
// button to the map. The program's road host plays it.

#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace app {

class TrainingRoad {
public:
    // The run's player: `tap` taps the control `find` answers (naming it `what`) as a finger
    // would; `direct` logs a step the game has no control for; `failed` says whether a step it
    // could not take failed the run.
    struct Player {
        std::function<engine::Routine(std::string what, std::function<engine::GameObject*()> find)> tap;
        std::function<bool()> failed;
        std::function<void(const std::string& step, const std::string& why)> direct;
        // Enters the building (its type's number) by taps on it and its panel's enter button; sets
        // the flag when it did.
        std::function<engine::Routine(int buildingType, std::string name, bool* tapped)> enter;
    };
    static engine::Routine Play(Player player);
};

} // namespace app
