#pragma once
// TrainingRoadDemo: what the headless run shows of the horse ring. From the map it enters the
// training scene, chooses the running training as the choice button does once paid, watches the
// horse lap the ring on the ring's timer, rushes the timer with gems through the timer panel, logs
// the experience that flew in and the ring back at rest, and returns to the map. The program's
// road host plays it.

#include "runtime/engine/routines/Routine.h"

namespace game {

class TrainingRoadDemo {
public:
    static engine::Routine Play();
};

} // namespace game
