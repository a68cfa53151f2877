#pragma once
// FeedingRoadDemo: what the headless run shows of a feeding: on the map, the feeding house's
// information panel enters the feeding scene; there the plan's foods are dragged from the list into
// the bucket one unit at a time (one food outside the plan first, which the bucket refuses), the
// full bucket is dragged onto the trough, the horse eats, and the rewards, the goods, the new plan
// and the feeding house's rest timer are logged before the scene returns to the map. The drags are
// the pointer events the event system would deliver for the finger. The play runs on a host of its
// own that outlives the map scene; Run waits for it.

#include "runtime/engine/routines/Routine.h"

namespace app {

class FeedingRoadDemo {
public:
    static engine::Routine Run();
};

} // namespace app
