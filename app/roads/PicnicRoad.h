#pragma once
// PicnicRoad: what the headless run shows of a picnic (CareMealRoad's script for the picnic
// building): through the picnic building's panel into the picnic scene, the request list into the
// bucket, the bucket onto the rider, the rewards, goods, next list and rest timer logged, and back
// to the map. Nothing happens when the picnic building is not built or still resting.

#include "runtime/engine/routines/Routine.h"

namespace app {

class PicnicRoad {
public:
    static engine::Routine Run();
};

} // namespace app
