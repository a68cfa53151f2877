#include "game/map/GameBuildingShopDefine.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct BuildingShopEvents {
    base::Event<const BuildingStateStruct&> upgradeBuild;
    base::Event<bool> planeActive;
};

BuildingShopEvents& Events() { return studio::detail::World<BuildingShopEvents>(); }

} // namespace

base::Event<const BuildingStateStruct&>& GameBuildingShopDefine::UpgradeBuild() { return Events().upgradeBuild; }
base::Event<bool>& GameBuildingShopDefine::BuildingShopPlaneActive() { return Events().planeActive; }

} // namespace game
