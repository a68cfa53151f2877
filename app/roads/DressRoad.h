#pragma once
// DressRoad: what the headless run shows of the dress-up scene: from the map it enters the
// rider's dress-up, tries on a priced top, leaves with the back button and answers the pay popup
// with Remove, logs what the rider wears and what the wallet holds, and returns to the map. Each
// step logs what it saw. The routine must run on an object that outlives the scene switches.

#include "runtime/engine/routines/Routine.h"

namespace app {

class DressRoad {
public:
    static engine::Routine Run();
};

} // namespace app
