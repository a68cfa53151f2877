/*
 * Assembles the ring's display in code and keeps it in step with the state of the HorseRing
 * building. CreateOn builds the object tree. Start subscribes to two BuildingStateManager signals
 * and, if the ring is not idle, enters DoTrainingState, which has Init make the roles before they
 * are handed to the TrainingGameControl. Completion releases that game but leaves the roles in
 * place; the later change from Finish to Idle removes them. OnDestroy gives up both the listeners
 * and the roles.
 */
#include "game/training/TrainningStateControl.h"

#include "game/core/GameRecordStateModel.h"
#include "game/core/MirraRootData.h"
#include "game/map/BuildingStateManager.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingRouteControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"

#include <cmath>
#include <numbers>
#include <string>

HF_REGISTER_COMPONENT(game::TrainningStateControl)

namespace game {

namespace {
using Status = BuildingState::Status;
}

TrainningStateControl* TrainningStateControl::CreateOn(engine::Transform* ringModel) {
    auto* root = engine::GameObject::Create("TrainingRing", ringModel);
    auto* routeObject = engine::GameObject::Create("TrainingRoute", root->transform());
    // The route object stays inactive until its two components have been added and wired, so it
    // only becomes active with its path and obstacle root in place.
    routeObject->SetActive(false);
    auto* marks = engine::GameObject::Create("PathPoints", routeObject->transform());
    constexpr int kMarks = 8;
    constexpr float kRadius = 3.0f;
    for (int i = 0; i < kMarks; ++i) {
        // The marks lie 45 degrees apart on a circle of radius 3 in the local XZ plane: i = 0
        // gives (3, 0, 0) and i = 2 gives about (0, 0, 3). The product is already a float, so
        // dividing by the integer kMarks loses no fraction.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kMarks;
        auto* mark = engine::GameObject::Create("Point" + std::to_string(i), marks->transform());
        mark->transform()->set_localPosition({kRadius * std::cos(a), 0.0f, kRadius * std::sin(a)});
    }
    auto* route = routeObject->AddComponent<TrainingRouteControl>();
    route->curPathParent = engine::Ref<engine::Transform>(marks->transform());
    auto* game = routeObject->AddComponent<TrainingGameControl>();
    game->_trainingRouteControl = engine::Ref<TrainingRouteControl>(route);
    game->_obsatcleRoot =
        engine::Ref<engine::GameObject>(engine::GameObject::Create("Obstacles", routeObject->transform()));
    routeObject->SetActive(true);
    auto* display = root->AddComponent<TrainningStateControl>();
    display->_animRoot = engine::Ref<engine::Transform>(
        engine::GameObject::Create("AnimRoot", root->transform())->transform());
    // Only a marker at the ring's centre; Init copies its world pose to the boy.
    auto* pose = engine::GameObject::Create("BoyPose", root->transform());
    pose->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    display->_mainRoleInfo = engine::Ref<engine::Transform>(pose->transform());
    display->_trainingGameControl = engine::Ref<TrainingGameControl>(game);
    return display;
}

void TrainningStateControl::Start() {
    fw::GameView::Start();
    BuildingStateManager* buildings = MirraRootData::buildState();
    if (buildings == nullptr) {
        return;
    }
    // Kept so that OnDestroy unsubscribes from this same manager, and only if it still exists.
    m_Buildings = engine::Ref<BuildingStateManager>(buildings);
    m_CompleteListener = buildings->MiniGameCompleteSignal.AddListener(
        [this](BuildingType building, ActivityType activity) { OnComplete(building, activity); });
    m_StateListener = buildings->BuildingMiniGameStateChageSignal.AddListener(
        [this](BuildingType building, Status last, Status cur) {
            OnMiniGameStateChange(building, last, cur);
        });
    // The signals report changes only, so a ring that was already busy before this display started
    // has to be picked up here.
    const BuildingStateStruct* ring = buildings->GetBuildingStateStruct(BuildingType::HorseRing);
    if (ring != nullptr && ring->NormalState.State != Status::Idle) {
        DoTrainingState(static_cast<ActivityType>(ring->NormalState.Type));
    }
}

// Both listeners capture this, so they must be removed before the component goes.
void TrainningStateControl::OnDestroy() {
    if (BuildingStateManager* buildings = m_Buildings.get()) {
        buildings->MiniGameCompleteSignal.RemoveListener(m_CompleteListener);
        buildings->BuildingMiniGameStateChageSignal.RemoveListener(m_StateListener);
    }
    m_CompleteListener = m_StateListener = 0;
    RemoveRoles();
    fw::GameView::OnDestroy();
}

// False also when there is no manager or no ring record, and for a ring in Finish, whose roles are
// shown standing.
bool TrainningStateControl::RingWorking() const {
    BuildingStateManager* buildings = m_Buildings.get();
    const BuildingStateStruct* ring =
        buildings != nullptr ? buildings->GetBuildingStateStruct(BuildingType::HorseRing) : nullptr;
    return ring != nullptr && ring->NormalState.State == Status::Progress;
}

// Init has to run first because the game receives the role pointers; either may still be null if
// its role could not be made. The game is set up for any state but started only in Progress.
void TrainningStateControl::DoTrainingState(ActivityType type) {
    Init();
    if (TrainingGameControl* game = _trainingGameControl.get()) {
        game->InitMiniGame(type, horse0Control.get(), _animRoot.get(), boyControl.get());
        if (RingWorking()) {
            game->DoStartGame();
        }
    }
}

// Can be called repeatedly: a role that exists is kept and only a missing one is created. The
// horse also needs a record with horse0, while the boy depends on no saved data.
void TrainningStateControl::Init() {
    auto record = MirraRootData::recordState();
    if (!horse0Control && record && record->horse0()) {
        if (GameRoleControl* horse = GameRoleControl::CreateRole(*record->horse0(), true)) {
            horse0Control = engine::Ref<GameRoleControl>(horse);
            horse->transform()->SetParent(_animRoot.get(), false);
            horse->transform()->set_localPosition(engine::Vector3::zero());
            horse->transform()->set_localRotation(engine::Quaternion::identity());
            if (auto* controller =
                    engine::Resources::Load<engine::RuntimeAnimatorController>(kHorseAnimatorPath)) {
                horse->SetAnimController(controller);
            }
        }
    }
    if (!boyControl) {
        if (GameRoleControl* boy = GameRoleControl::CreateRole(GameRoleControl::CreateBoyData(), true)) {
            boyControl = engine::Ref<GameRoleControl>(boy);
            if (engine::Transform* pose = _mainRoleInfo.get()) {
                // He becomes a sibling of the marker, not its child. The world pose is set after
                // the change of parent, so the marker alone decides where he stands.
                boy->transform()->SetParent(pose->parent(), false);
                boy->transform()->set_position(pose->position());
                boy->transform()->set_rotation(pose->rotation());
            }
            if (auto* controller =
                    engine::Resources::Load<engine::RuntimeAnimatorController>(kBoyAnimatorPath)) {
                boy->SetAnimController(controller);
            }
        }
    }
    StartCoroutine(RebindLater(), "TrainningStateControl.Rebind");
}

// The ring's state and both refs are read after the yield, so a role removed in the meantime is
// skipped and the animation matches the state at that moment.
engine::Routine TrainningStateControl::RebindLater() {
    co_yield nullptr;
    const bool working = RingWorking();
    if (GameRoleControl* boy = boyControl.get()) {
        boy->RebindAnimator();
        boy->PlayAnimState(working ? "training_standby" : "training_idle");
    }
    if (GameRoleControl* horse = horse0Control.get()) {
        horse->RebindAnimator();
        horse->PlayAnimState(working ? "slowrush" : "horse_pullstandby");
    }
}

void TrainningStateControl::OnComplete(BuildingType buildingType, ActivityType) {
    if (buildingType != BuildingType::HorseRing) {
        return;
    }
    if (TrainingGameControl* game = _trainingGameControl.get()) {
        game->Release();
    }
}

// Removal hangs on this one transition, so a finished ring keeps its roles until it returns to
// Idle.
void TrainningStateControl::OnMiniGameStateChange(BuildingType buildingType, Status lastState,
                                                  Status curState) {
    if (buildingType == BuildingType::HorseRing && lastState == Status::Finish && curState == Status::Idle) {
        RemoveRoles();
    }
}

// The loop goes over the addresses of the members so that the reset reaches them; with the refs
// empty, the next Init creates new roles.
void TrainningStateControl::RemoveRoles() {
    for (engine::Ref<GameRoleControl>* role : {&horse0Control, &boyControl}) {
        if (GameRoleControl* r = role->get()) {
            engine::Object::Destroy(r->gameObject());
        }
        *role = {};
    }
}

} // namespace game
