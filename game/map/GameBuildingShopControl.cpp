#include "game/map/GameBuildingShopControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct BuildingShopShared {
    BuildingType tipBuilding = BuildingType::None;
    base::Event<BuildingType, bool> showPanel;
};
BuildingShopShared& Shared() {
    return studio::detail::World<BuildingShopShared>();
}
} // namespace

BuildingType& GameBuildingShopControl::tipBuilding() {
    return Shared().tipBuilding;
}
base::Event<BuildingType, bool>& GameBuildingShopControl::showPanelAc() {
    return Shared().showPanel;
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameBuildingShopControl)
