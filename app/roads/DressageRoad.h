#pragma once
// DressageRoad: what the headless run shows of the dressage tournament, in two halves around
// the duel: Enter goes from the map into the dressage scene, waits for its arrival ranking, pays
// for the first card the player can enter and dresses for it, and ends once the duel scene is
// loaded; Finish waits for the return to the dressage scene, logs the medals and the place, and
// goes back to the map. Each step logs what it saw. The routines must run on an object that
// outlives the scene switches.

#include "runtime/engine/routines/Routine.h"

namespace app {

class DressageRoad {
public:
    static engine::Routine Enter();
    static engine::Routine Finish();
};

} // namespace app
