/*
 * Hands out the map effects' events from a single BuildingEffectEvents held by the engine world,
 * so that code raising an event and code listening to it reach the same object through these
 * accessors without knowing each other.
 */
#include "game/map/GameBuildingEffectDefine.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct BuildingEffectEvents {
    base::Event<BuildingType> upgradeWin;
    base::Event<BuildingType> upgrade2Idle;
    base::Event<bool> carAnimStateChange;
    base::Event<> carStopSignClick;
};

BuildingEffectEvents& Events() { return studio::detail::World<BuildingEffectEvents>(); }

} // namespace

base::Event<BuildingType>& GameBuildingEffectDefine::OnUpgradeWin() { return Events().upgradeWin; }
base::Event<BuildingType>& GameBuildingEffectDefine::OnUpgrade2Idle() { return Events().upgrade2Idle; }
base::Event<bool>& GameBuildingEffectDefine::OnCarAnimStateChange() { return Events().carAnimStateChange; }
base::Event<>& GameBuildingEffectDefine::OnCarStopSignClikc() { return Events().carStopSignClick; }

} // namespace game
