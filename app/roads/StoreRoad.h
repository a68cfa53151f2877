#pragma once
// StoreRoad: what the headless run shows of the store: the in-game store opened on its gem
// tab, one gem pack bought while the billing stand-in delivers the purchase twice (it is granted
// once), and the daily wheel spun. Each step logs what it saw.

#include "runtime/engine/routines/Routine.h"

namespace app {

class StoreRoad {
public:
    static engine::Routine Run();
};

} // namespace app
