#include "game/map/GameBuildingShopControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::GameBuildingShopControl)

namespace game {

namespace {

struct BuildingShopEvents {
    BuildingType tipBuilding = BuildingType::None;
    base::Event<> sceneClick;
    base::Event<BuildingType, bool> showPanel;
};

} // namespace

BuildingType& GameBuildingShopControl::tipBuilding() { return studio::detail::World<BuildingShopEvents>().tipBuilding; }
base::Event<>& GameBuildingShopControl::OnSceneClick() {
    return studio::detail::World<BuildingShopEvents>().sceneClick;
}
base::Event<BuildingType, bool>& GameBuildingShopControl::showPanelAc() {
    return studio::detail::World<BuildingShopEvents>().showPanel;
}

} // namespace game
