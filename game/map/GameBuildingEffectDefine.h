#pragma once
// GameBuildingEffectDefine: the class-wide events of the map's building effects: an upgrade the
// flow finished without a refresh callback, an upgrade state back to idle, the truck driving off or
// back and its stop sign tapped. The events live per engine world, so a new engine starts without
// listeners. Main thread only.

#include "game/core/BuildingType.h"
#include "runtime/base/Event.h"

namespace game {

class GameBuildingEffectDefine {
public:
    // (building) the upgrade flow paid and started or finished an upgrade and its caller gave no
    // refresh callback.
    static base::Event<BuildingType>& OnUpgradeWin();
    // (building) its upgrade state went back to idle.
    static base::Event<BuildingType>& OnUpgrade2Idle();
    // (running) the truck drives off (true) or has come back (false).
    static base::Event<bool>& OnCarAnimStateChange();
    // The truck's stop sign was tapped.
    static base::Event<>& OnCarStopSignClikc();
};

} // namespace game
