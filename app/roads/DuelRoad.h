#pragma once
// DuelRoad: what the headless run shows of a dressage duel, on the loaded duel scene: it taps
// once per figure when the pin passes the bar's middle, logs each judgement, both sides' scores and
// the result with the medals granted, and ends when the scene switch back to the dressage scene
// starts.

#include "runtime/engine/routines/Routine.h"

namespace app {

class DuelRoad {
public:
    static engine::Routine Run();
};

} // namespace app
