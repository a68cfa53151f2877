/*
 * Keeps the shop's two events in one struct fetched through the world singleton, so the code that
 * raises an event and the code that subscribes to it meet at the same object.
 */
#include "game/map/GameBuildingShopDefine.h"

#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct GameBuildingShopDefineBuildingShopEvents {
    base::Event<const BuildingStateStruct&> upgradeBuild;
    base::Event<bool> planeActive;
};

GameBuildingShopDefineBuildingShopEvents& GameBuildingShopDefineEvents() { return studio::detail::World<GameBuildingShopDefineBuildingShopEvents>(); }

} // namespace

base::Event<const BuildingStateStruct&>& GameBuildingShopDefine::UpgradeBuild() { return GameBuildingShopDefineEvents().upgradeBuild; }
base::Event<bool>& GameBuildingShopDefine::BuildingShopPlaneActive() { return GameBuildingShopDefineEvents().planeActive; }

} // namespace game
