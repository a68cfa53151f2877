#include "game/map/GameBuildingShopControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

HF_REGISTER_COMPONENT(game::GameBuildingShopControl)

namespace game {

namespace {

struct BuildingShopEvents {
    base::Event<> sceneClick;
    base::Event<BuildingType, bool> showPanel;
};

} // namespace

base::Event<>& GameBuildingShopControl::OnSceneClick() {
    return studio::detail::World<BuildingShopEvents>().sceneClick;
}
base::Event<BuildingType, bool>& GameBuildingShopControl::showPanelAc() {
    return studio::detail::World<BuildingShopEvents>().showPanel;
}

} // namespace game
