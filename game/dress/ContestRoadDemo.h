#pragma once
// ContestRoadDemo: what the headless run shows of the fashion contest on the map: the contest
// button with its level lock, then the contest list, which without a contest server shows its empty
// tip, and closes it again. Each step logs what it saw. The routine runs on an object that outlives
// its steps.

#include "runtime/engine/routines/Routine.h"

namespace game {

class ContestRoadDemo {
public:
    static engine::Routine Run();
};

} // namespace game
