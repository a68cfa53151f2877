#pragma once
// TrainingRoad: what the headless run shows of the horse ring. From the map it enters the
// training scene, taps the running training's button and the skill popup's start button, watches
// the horse lap the ring on the ring's timer, taps the timer panel's rush button (paying gems),
// logs the experience that flew in and the ring back at rest, taps the trick game's button and
// draws each asked trick with a finger over the drawing area, and taps the choice screen's back
// button to the map. The program's road host plays it.

#include "runtime/engine/routines/Routine.h"

namespace app {

class TrainingRoad {
public:
    static engine::Routine Play();
};

} // namespace app
