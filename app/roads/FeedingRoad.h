#pragma once
// FeedingRoad: what the headless run shows of a feeding (CareMealRoad's script for the feeding
// house): through the feeding house's panel into the feeding scene, the plan into the bucket, the
// bucket onto the trough, the rewards, goods, next plan and rest timer logged, and back to the map.

#include "runtime/engine/routines/Routine.h"

namespace app {

class FeedingRoad {
public:
    static engine::Routine Run();
};

} // namespace app
