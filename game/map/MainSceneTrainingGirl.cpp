/*
 * Keeps the training display in step with the riding centre's work state. Start subscribes to the
 * building signal and runs a first Refresh; later signals for the riding centre lead back to
 * Refresh. Refresh compares the current state with m_Training and starts or stops the mini game
 * only when the two differ. The girl is built at the first start, then hidden and shown again
 * rather than rebuilt.
 */
#include "game/map/MainSceneTrainingGirl.h"

#include "game/core/GameRecordStateModel.h"
#include "game/core/MirraRootData.h"
#include "game/map/BuildingStateManager.h"
#include "game/training/TrainingGirlMiniGame.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::MainSceneTrainingGirl)

namespace game {

void MainSceneTrainingGirl::Start() {
    // With no manager there is no subscription, and Refresh then treats the centre as idle.
    if (BuildingStateManager* buildings = MirraRootData::buildState()) {
        m_Buildings = engine::Ref<BuildingStateManager>(buildings);
        m_Listener = buildings->BuildingMiniGameStateChageSignal.AddListener(
            this, &MainSceneTrainingGirl::OnStateChange);
    }
    // Must come before Refresh, which starts the training at once when the centre is already
    // working.
    if (!miniGame) {
        miniGame = engine::Ref<TrainingGirlMiniGame>(gameObject()->AddComponent<TrainingGirlMiniGame>());
    }
    Refresh();
}

void MainSceneTrainingGirl::OnDestroy() {
    // An id of 0 means nothing was subscribed.
    if (BuildingStateManager* buildings = m_Buildings.get(); buildings != nullptr && m_Listener != 0) {
        buildings->BuildingMiniGameStateChageSignal.RemoveListener(m_Listener);
    }
    m_Listener = 0;
}

// The two statuses are ignored because Refresh reads the current one from the manager.
void MainSceneTrainingGirl::OnStateChange(BuildingType type, BuildingState::Status, BuildingState::Status) {
    if (type == BuildingType::RidingCenter) {
        Refresh();
    }
}

// Returns the girl already built, or builds her from the record's girl0. Null when there is no
// record, no girl0 or no role could be made; rider is set only on success, so a later call tries
// again.
GameRoleControl* MainSceneTrainingGirl::EnsureRider() {
    if (GameRoleControl* existing = rider.get()) {
        return existing;
    }
    auto record = MirraRootData::recordState();
    if (!record || !record->girl0()) {
        return nullptr;
    }
    GameRoleControl* girl = GameRoleControl::CreateRole(*record->girl0(), true);
    if (girl == nullptr) {
        return nullptr;
    }
    girl->transform()->SetParent(transform(), false);
    girl->transform()->set_localPosition(engine::Vector3::zero());
    girl->transform()->set_localEulerAngles(engine::Vector3::zero());
    rider = engine::Ref<GameRoleControl>(girl);
    return girl;
}

void MainSceneTrainingGirl::Refresh() {
    BuildingStateManager* buildings = m_Buildings.get();
    const BuildingStateStruct* centre =
        buildings != nullptr ? buildings->GetBuildingStateStruct(BuildingType::RidingCenter) : nullptr;
    // Only Progress counts as working; a missing manager or state counts as idle.
    const bool working = centre != nullptr && centre->NormalState.State == BuildingState::Status::Progress;
    TrainingGirlMiniGame* game = miniGame.get();
    if (working && !m_Training) {
        GameRoleControl* girl = EnsureRider();
        if (girl != nullptr) {
            // A reused girl was hidden when the last training stopped.
            girl->gameObject()->SetActive(true);
        }
        if (game != nullptr) {
            game->Init(girl, horseAnimator.get());
            game->StartTraining();
        }
        m_Training = true;
    } else if (!working && m_Training) {
        if (game != nullptr) {
            game->StopTraining();
        }
        if (GameRoleControl* girl = rider.get()) {
            girl->gameObject()->SetActive(false);
        }
        m_Training = false;
    } else if (!working) {
        // Idle with no training running: a girl who already exists is kept hidden, so repeated
        // calls do no harm.
        if (GameRoleControl* girl = rider.get()) {
            girl->gameObject()->SetActive(false);
        }
    }
}

} // namespace game
