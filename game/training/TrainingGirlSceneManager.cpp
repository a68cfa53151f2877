/*
 * Runs the rider-training scene from loading to reward. After the story, the scene either resumes
 * a training whose building timer is still in progress or shows the choice buttons. A press on the
 * training button starts a timed routine that mounts the rider and then begins the loop. The end
 * comes from outside, as the building manager's completion signal, which stops a mount still under
 * way, ends the animation, collects the rewards and brings the choice back. Scene references are
 * checked before use, so a missing piece drops its own step and the rest goes on.
 */
#include "game/training/TrainingGirlSceneManager.h"
#include "game/training/TrainingCollect.h"

#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingCountDownControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingModelCreator.h"
#include "game/progress/hud/UiSpeedControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/training/TrainingGirlMiniGame.h"
#include "game/training/TrainingGirlSceneContent.h"
#include "game/training/TrainingGirlUIControl.h"
#include "game/training/TrainingRequirement.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComUiBarBase.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::TrainingGirlSceneManager)

namespace game {

void TrainingGirlSceneManager::Start() {
    // The scene's pieces are wired before the base start sets the scene up.
    if (auto* content = engine::Object::FindObjectOfType<TrainingGirlSceneContent>(true)) {
        content->BuildOnce(this);
    }
    GameGenericSceneBase::Start();
}

void TrainingGirlSceneManager::initCharacter() {
    if (!_buildingModelCreator) {
        _buildingModelCreator =
            engine::Ref<GameBuildingModelCreator>(gameObject()->GetComponent<GameBuildingModelCreator>());
    }
    // A fallback for a horse that TrainingGirlSceneContent did not wire: the animator is taken
    // from the riding centre's model instead.
    if (!_fackHorse) {
        if (GameBuildingModelCreator* creator = _buildingModelCreator.get()) {
            if (engine::GameObject* model = creator->GetModel(BuildingType::RidingCenter)) {
                _fackHorse = engine::Ref<engine::Animator>(model->GetComponentInChildren<engine::Animator>());
            }
        }
    }
    // Only logged: the rider is still created, but AnimRoot then keeps its own place and the mini
    // game gets a null horse.
    if (!_fackHorse) {
        engine::Debug::LogError(
            "TrainingGirlSceneManager->initCharacter: the riding centre has no training horse");
    }
    // The check on _mainRoleControl keeps a second call from creating a second rider. Without a
    // record or a girl in it there is no rider, and the horse trains alone.
    if (recordStateModel && recordStateModel->girl0() && !_mainRoleControl) {
        if (GameRoleControl* rider = GameRoleControl::CreateRole(*recordStateModel->girl0(), true)) {
            _mainRoleControl = engine::Ref<GameRoleControl>(rider);
            rider->transform()->SetParent(_animRoot.get(), false);
            // Zeroed so that the rider sits exactly on AnimRoot; moving the root onto the horse
            // just below then brings her along with the same position and facing.
            rider->transform()->set_localPosition(engine::Vector3::zero());
            rider->transform()->set_localEulerAngles(engine::Vector3::zero());
            if (engine::Animator* horse = _fackHorse.get(); horse != nullptr && _animRoot) {
                _animRoot->set_position(horse->transform()->position());
                _animRoot->set_rotation(horse->transform()->rotation());
            }
            // The rider plays the riding centre's state machine with her own clips.
            if (auto* controller =
                    engine::Resources::Load<engine::AnimatorOverrideController>(kRiderAnimatorPath)) {
                rider->SetAnimController(controller);
            } else {
                engine::Debug::LogError(std::string("TrainingGirlSceneManager->initCharacter: no override "
                                                    "controller \"") +
                                        kRiderAnimatorPath + "\" for the rider");
            }
            // LateUpdate needs both the shadow and this bone; if either is missing, it leaves the
            // shadow where it is.
            _shadow = rider->roleShadow;
            if (engine::Transform* bone = rider->transform()->Find("Bip001")) {
                _root = engine::Ref<engine::Transform>(bone);
            }
        }
    }
    // Outside the rider block on purpose of order: the driver gets its pair whether or not a rider
    // was made in this call, and before the base class continues.
    if (TrainingGirlMiniGame* game = _minigame.get()) {
        game->Init(_mainRoleControl.get(), _fackHorse.get());
    }
    GameGenericSceneBase::initCharacter();
}

void TrainingGirlSceneManager::initUI() {
    GameGenericSceneBase::initUI();
    ShowPower();
    if (TrainingGirlUIControl* ui = _trainingGirlUIControl.get()) {
        if (BuildingCountDownControl* panel = ui->_buildingCountDownControl.get()) {
            panel->BuildingType_ = BuildingType::RidingCenter;
        }
    }
}

void TrainingGirlSceneManager::AddListeners() {
    GameGenericSceneBase::AddListeners();
    if (buildingManager) {
        // The handler captures this, so it must be removed before the component goes away; the
        // kept id makes that possible.
        m_CompleteListener = buildingManager->MiniGameCompleteSignal.AddListener(
            [this](BuildingType building, ActivityType activity) { OnMiniGameOver(building, activity); });
    }
}

void TrainingGirlSceneManager::RemoveListeners() {
    if (buildingManager && m_CompleteListener != 0) {
        buildingManager->MiniGameCompleteSignal.RemoveListener(m_CompleteListener);
    }
    // Zero stands for "not registered", so a repeated call does not remove the listener twice.
    m_CompleteListener = 0;
    GameGenericSceneBase::RemoveListeners();
}

void TrainingGirlSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    StartCoroutine(WaitStory(), "TrainingGirlSceneManager.WaitStory");
}

engine::Routine TrainingGirlSceneManager::WaitStory() {
    engine::Routine story = ProcessStory();
    // The story runs to its end first; neither the resumed training nor the choice buttons appear
    // during it.
    co_yield std::move(story);
    if (!CheckBuildingWorking()) {
        if (TrainingGirlUIControl* ui = _trainingGirlUIControl.get()) {
            ui->StartCoroutine(ui->SetButtonActive(), "TrainingGirlUIControl.SetButtonActive");
        }
    }
}

// The text is a snapshot, not a live binding. It is written when the interface is set up and again
// when a training starts, because the power has been spent by then.
void TrainingGirlSceneManager::ShowPower() {
    if (engine::Text* text = _powerText.get(); text != nullptr && recordStateModel) {
        text->set_text(std::to_string(recordStateModel->riderPower()));
    }
}

void TrainingGirlSceneManager::SetCameraPlay(bool play) {
    if (engine::Animator* camera = _cameraAnim.get()) {
        camera->SetBool("Play", play);
    }
}

// More than a query: when the centre is in progress, this also hides the choice and starts the
// training, and true tells WaitStory to leave the buttons alone. A missing building manager or
// state counts as not working.
bool TrainingGirlSceneManager::CheckBuildingWorking() {
    const BuildingStateStruct* centre =
        buildingManager ? buildingManager->GetBuildingStateStruct(BuildingType::RidingCenter) : nullptr;
    if (centre == nullptr || centre->NormalState.State != BuildingState::Status::Progress) {
        return false;
    }
    if (TrainingGirlUIControl* ui = _trainingGirlUIControl.get()) {
        ui->HideAllUI();
        if (engine::GameObject* select = ui->_selectUI.get()) {
            select->SetActive(false);
        }
    }
    DoStartMiniGame(ActivityType::TrainRiding);
    return true;
}

// The resume path goes straight into the loop, with no mount and no waits. It does not touch the
// building's timer, unlike the building manager's method of the same name called in
// OnButtonClickWithButtonName.
void TrainingGirlSceneManager::DoStartMiniGame(ActivityType) {
    if (TrainingGirlUIControl* ui = _trainingGirlUIControl.get()) {
        if (BuildingCountDownControl* panel = ui->_buildingCountDownControl.get()) {
            panel->ShowUI(false);
        }
    }
    if (TrainingGirlMiniGame* game = _minigame.get()) {
        game->StartTraining();
    }
    SetCameraPlay(true);
}

void TrainingGirlSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    if (buttonName != "training") {
        GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
        return;
    }
    if (auto global = GlobalData()) {
        global->curActivityType = ActivityType::TrainRiding;
    }
    // The skill popup started the timer with the payment; a building still idle starts it here.
    if (buildingManager && buildingManager->IsWorkIdle(ActivityType::TrainRiding)) {
        buildingManager->DoStartMiniGame(ActivityType::TrainRiding);
    }
    // The handle is kept so that OnMiniGameOver can stop the routine if the timer ends or is
    // rushed during the mount.
    m_StartRoutine = StartCoroutine(DoStartGame(), "TrainingGirlSceneManager.DoStartGame");
}

// Shows the timer panel and sets the camera moving, nothing more; the animation loop is started by
// the mini game's method of the same name, later in DoStartGame.
void TrainingGirlSceneManager::StartTraining() {
    if (TrainingGirlUIControl* ui = _trainingGirlUIControl.get()) {
        if (BuildingCountDownControl* panel = ui->_buildingCountDownControl.get()) {
            panel->ShowUI(true);
        }
    }
    SetCameraPlay(true);
}

engine::Routine TrainingGirlSceneManager::DoStartGame() {
    ShowPower();
    if (TrainingGirlUIControl* ui = _trainingGirlUIControl.get()) {
        ui->StartCoroutine(ui->SetButtonUnActive(), "TrainingGirlUIControl.SetButtonUnActive");
    }
    // The buttons' routine runs on the interface alongside this one. The mount begins 0.8 seconds
    // after the press and the loop 3.1 seconds later, so at about 3.9 seconds.
    co_yield engine::WaitForSeconds{0.8f};
    StartTraining();
    if (TrainingGirlMiniGame* game = _minigame.get()) {
        game->Up();
    }
    co_yield engine::WaitForSeconds{kMountSeconds};
    // Fetched again after the wait, not carried over it, since the object may have gone in the
    // meantime.
    if (TrainingGirlMiniGame* game = _minigame.get()) {
        game->StartTraining();
    }
    m_StartRoutine = {};
}

void TrainingGirlSceneManager::OnMiniGameOver(BuildingType buildingType, ActivityType activityType) {
    // The signal covers all buildings, so completions elsewhere are ignored.
    if (buildingType != BuildingType::RidingCenter) {
        return;
    }
    // A completion during the mount stops it, so the training loop never starts after the end.
    if (starting()) {
        StopCoroutine(m_StartRoutine);
    }
    m_StartRoutine = {};
    StartCoroutine(ShowGameCompleteAnim(activityType), "TrainingGirlSceneManager.Complete");
}

engine::Routine TrainingGirlSceneManager::ShowGameCompleteAnim(ActivityType activityType) {
    // Input stays off from here until the choice is back, so no new training can be started from
    // the interface while the rewards are being handed out.
    if (TrainingGirlUIControl* ui = _trainingGirlUIControl.get()) {
        ui->SetInputEnabled(false);
    }
    if (TrainingGirlMiniGame* game = _minigame.get()) {
        game->StopTraining();
    }
    co_yield engine::WaitForSeconds{0.5f};
    // FlyRewards is passed as a callback for CollectTraining to use. If the collection reports
    // false, the wait for the flight is skipped: the sequence then takes about 1 second instead of
    // about 4 (0.5 + 3 + 0.5).
    if (CollectTraining(buildingManager.get(), recordStateModel, BuildingType::RidingCenter, activityType,
                        [this] { return FlyRewards(); })) {
        engine::Routine fly = CoinToFly();
        co_yield std::move(fly);
    }
    co_yield engine::WaitForSeconds{0.5f};
    BackToSelectUI();
    if (TrainingGirlUIControl* ui = _trainingGirlUIControl.get()) {
        ui->SetInputEnabled(true);
    }
}

bool TrainingGirlSceneManager::FlyRewards() {
    const std::optional<TrainingRequirementStruct> row =
        TrainingRequirement::GetInstance()->GetRequirementData(ActivityType::TrainRiding);
    if (!row) {
        engine::Debug::LogError(
            "TrainingGirlSceneManager->CoinToFly: no requirement row of the rider training "
            "for the riding centre's level; no reward flies");
        return false;
    }
    // Without the interface or a start marker, the reward starts from the manager's own position,
    // so a missing marker does not cost the player the reward.
    TrainingGirlUIControl* ui = _trainingGirlUIControl.get();
    const engine::Vector3 xpFrom =
        ui && ui->xpPos ? ui->xpPos->transform()->position() : transform()->position();
    const engine::Vector3 skillFrom =
        ui && ui->skillPos ? ui->skillPos->transform()->position() : transform()->position();
    ComFlyEffectTool::AddEffect("XP", xpFrom, row->XpReward, 0.0f, false, true);
    ComFlyEffectTool::AddEffect("SpeedXp", skillFrom, row->SkillReward, 1.0f, false, true);
    return true;
}

engine::Routine TrainingGirlSceneManager::CoinToFly() {
    // Gives the rewards time to reach the bars before these are hidden; the bars are looked up
    // only after the wait, and an absent one is skipped.
    co_yield engine::WaitForSeconds{3.0f};
    if (UiXpControl* xp = UiXpControl::instance()) {
        xp->HideUiAtPosY(0.5f);
    }
    if (UiSpeedControl* speed = ComUiBarBase::InstanceOf<UiSpeedControl>()) {
        speed->HideUiAtPosY(0.5f);
    }
}

void TrainingGirlSceneManager::BackToSelectUI() {
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->SetUiStatus(true);
    }
    // Both ways into the training set the camera playing, and this is the one place that stops it,
    // so each ending has to pass through here.
    SetCameraPlay(false);
    if (TrainingGirlUIControl* ui = _trainingGirlUIControl.get()) {
        ui->StartCoroutine(ui->SetButtonActive(), "TrainingGirlUIControl.SetButtonActive");
    }
}

void TrainingGirlSceneManager::LateUpdate() {
    engine::GameObject* shadow = _shadow.get();
    engine::Transform* bone = _root.get();
    if (shadow == nullptr || bone == nullptr) {
        return;
    }
    const engine::Vector3 at = bone->position();
    // The shadow follows the bone on the ground plane but keeps its own height, so it does not
    // rise and fall with the rider. With the bone at x 1 and z 3, it lies at x 0.75 and z 3.5.
    // Doing this in LateUpdate lets it use the pose already animated for the frame.
    shadow->transform()->set_position({at.x - 0.25f, shadow->transform()->position().y, at.z + 0.5f});
}

} // namespace game
