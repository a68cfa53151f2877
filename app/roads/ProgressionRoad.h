#pragma once
// ProgressionRoad: what the headless run shows of the player's progress on the map: the HUD bars
// registering, the first narrative mission offered, one of its tasks reported by script and
// claimed in the mission popup (rewards saved, then counted up on the bars), the experience bar
// stepping a level and opening the level-up popup with its gift box, and the energy catching up
// after a simulated pause. One routine over the game's live objects; each step logs what it saw,
// or that its objects are missing.

#include "runtime/engine/routines/Routine.h"

namespace app {

class ProgressionRoad {
public:
    static engine::Routine Run();
};

} // namespace app
