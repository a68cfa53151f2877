/*
 * Ties a building effect to the building state manager: InitEffect subscribes to its work and
 * upgrade signals, passes on the changes of this view's building, and OnDestroy unsubscribes.
 * Until InitEffect has found a manager, no change arrives.
 */
#include "game/map/GameBuildingEffectBaseView.h"

#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::GameBuildingEffectBaseView)

namespace game {

BuildingStateManager* GameBuildingEffectBaseView::manager() const {
    return manager_.get();
}

void GameBuildingEffectBaseView::InitEffect(BuildingType type) {
    buildingType = type;
    // The type is stored before this check and the listeners read it at each signal, so a second
    // call switches the view to another building without subscribing twice.
    if (manager_) {
        return;
    }
    auto found = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    // manager_ stays empty here, so a later InitEffect can try again.
    if (!found) {
        return;
    }
    manager_ = engine::Ref<BuildingStateManager>(found.get());
    workListener_ = found->BuildingMiniGameStateChageSignal.AddListener(
        [this](BuildingType building, BuildingState::Status from, BuildingState::Status to) {
            if (building == buildingType) {
                OnWorkStateChange(from, to);
            }
        });
    upgradeListener_ = found->BuildingUpgradeStateChageSignal.AddListener(
        [this](BuildingType building, BuildingState::Status from, BuildingState::Status to) {
            if (building == buildingType) {
                OnUpgradeStateChange(from, to);
            }
        });
}

void GameBuildingEffectBaseView::OnUpgradeStateChange(BuildingState::Status from, BuildingState::Status to) {
    (void)from;
    if (to == BuildingState::Status::Idle) {
        GameBuildingEffectDefine::OnUpgrade2Idle().Invoke(buildingType);
    }
}

void GameBuildingEffectBaseView::OnDestroy() {
    // The listeners capture this, so they have to be removed before the view is gone.
    if (BuildingStateManager* m = manager_.get()) {
        m->BuildingMiniGameStateChageSignal.RemoveListener(workListener_);
        m->BuildingUpgradeStateChageSignal.RemoveListener(upgradeListener_);
    }
    engine::MonoBehaviour::OnDestroy();
}

} // namespace game
