#pragma once
// ContestRoad: what the headless run shows of the fashion contest on the map: the map's contest
// button with its level lock, then the contest list (opened by a tap on the button when it shows
// unlocked), which without a contest server shows its empty tip, and its close button tapped. Each
// step logs what it saw. The routine runs on an object that outlives its steps.

#include "runtime/engine/routines/Routine.h"

namespace app {

class ContestRoad {
public:
    static engine::Routine Run();
};

} // namespace app
