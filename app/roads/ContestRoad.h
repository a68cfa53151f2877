#pragma once
// ContestRoad: what the headless run shows of the fashion contest on the map: the contest
// button with its level lock, on a screen canvas of its own, then the contest list (opened by a tap
// on the button when it shows unlocked), which without a contest server shows its empty tip, and
// its close button tapped. Each step logs what it saw. The routine runs on an object that outlives
// its steps.

#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace app {

class ContestRoad {
public:
    // The run's player: taps the control `find` answers (naming it `what`) as a finger would, logs a
    // step the game offers no control for (the step, why), and says whether a step it could not
    // take failed the run.
    struct Player {
        std::function<engine::Routine(std::string what, std::function<engine::GameObject*()> find)> tap;
        std::function<void(const std::string& step, const std::string& why)> direct;
        std::function<bool()> failed;
    };
    static engine::Routine Run(Player player);
};

} // namespace app
