#pragma once
// MapRoadDemo: what the headless run shows of the farm map's buildings: building tags with their
// information panels placed for a few buildings, one building taken through the upgrade flow,
// rushed and collected, the truck sent, brought back by the clock and collected with its gift
// box, a greenhouse plot planted and harvested, and one building's scene entered. The map scene
// itself is still a stand-in, so the buildings have no models. Each step logs what it saw.

#include "runtime/engine/routines/Routine.h"

namespace engine {
class GameObject;
}

namespace app {

class MapRoadDemo {
public:
    // The tags (and so the panels) of the buildings the road uses, under the parent.
    static void PlaceBuildings(engine::GameObject* parent);
    static engine::Routine Run();
};

} // namespace app
