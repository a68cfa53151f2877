#pragma once
// DebugToolsRoad: what the headless run shows of the testers' tools. With the debug settings
// switched on (a development run's --debug-settings), it logs the layer-2 menu's entries and the
// menu built from them, applies one cheat of the common debug popup and saves it, and logs the
// backend's status lines; otherwise it shows that no debug control exists.

#include "runtime/engine/routines/Routine.h"

namespace app {

class DebugToolsRoad {
public:
    static engine::Routine Run();
};

} // namespace app
