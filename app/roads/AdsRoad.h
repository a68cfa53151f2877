#pragma once
// AdsRoad: what the headless run shows of the publisher's placements, played by the simulated
// SDK placements of the desktop build: the session-start placement shown and closed, then an
// interstitial at the scene transition with the game's music paused while it plays and resumed
// when it closes. Each step logs what it saw.

#include "runtime/engine/routines/Routine.h"

namespace app {

class AdsRoad {
public:
    static engine::Routine Run();
};

} // namespace app
