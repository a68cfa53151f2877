/*
 * Opens and closes the shop's panel in answer to two events kept per engine world. While the
 * component is enabled, a map tap leads to Close and a panel request to Open or Close. Both
 * methods keep open_, the tip building and the panel in step, and raise the plane event only when
 * open_ really changes.
 */
#include "game/map/GameBuildingShopControl.h"

#include "game/map/GameBuildingShopDefine.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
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

BuildingType& GameBuildingShopControl::tipBuilding() {
    return studio::detail::World<BuildingShopEvents>().tipBuilding;
}
base::Event<>& GameBuildingShopControl::OnSceneClick() {
    return studio::detail::World<BuildingShopEvents>().sceneClick;
}
base::Event<BuildingType, bool>& GameBuildingShopControl::showPanelAc() {
    return studio::detail::World<BuildingShopEvents>().showPanel;
}

void GameBuildingShopControl::OnEnable() {
    clickToken_ = OnSceneClick().Subscribe([this] { Close(); });
    panelToken_ = showPanelAc().Subscribe([this](BuildingType type, bool show) {
        if (show) {
            Open(type);
        } else {
            Close();
        }
    });
}

void GameBuildingShopControl::OnDisable() {
    OnSceneClick().Unsubscribe(clickToken_);
    showPanelAc().Unsubscribe(panelToken_);
    clickToken_ = panelToken_ = 0;
    // Comes last, so an open shop still brings the buildings' panels back when the component goes
    // off.
    Close();
}

void GameBuildingShopControl::Open(BuildingType tip) {
    // Written ahead of the open check, so a second request moves the tip of a shop that is already
    // open.
    tipBuilding() = tip;
    if (open_) {
        return;
    }
    open_ = true;
    if (engine::GameObject* panel = shopPanel.get()) {
        panel->SetActive(true);
    }
    GameBuildingShopDefine::BuildingShopPlaneActive().Invoke(false);
}

void GameBuildingShopControl::Close() {
    if (!open_) {
        return;
    }
    // Cleared before the event is raised, so a handler that calls Close again returns at once.
    open_ = false;
    tipBuilding() = BuildingType::None;
    if (engine::GameObject* panel = shopPanel.get()) {
        panel->SetActive(false);
    }
    GameBuildingShopDefine::BuildingShopPlaneActive().Invoke(true);
}

} // namespace game
