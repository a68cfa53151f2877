/*
 * Runs the horse ring's scene as a small state machine around gameState, moving the horse, the
 * coach and the camera holder between the choice screen and a run. A tap on a training button
 * passes through SetButtonUnActive, StartGame and StartChosenTraining to StartCountDown, which
 * sets the run up behind a fade and then enters Training. A ring already at work skips that path:
 * CheckBuildingWorking, called once loading and the story are over, goes straight to
 * DoStartMiniGame. The trick and taming games start only from Start, and each sets a flag of its
 * own that a retry uses to replay the right game. Both run paths must call InitMiniGameOf before
 * PlaceCoachAndCamera, because the first puts the camera holder at its rest place and the second
 * hangs it on the moving rig.
 */
#include "game/training/TrainingSceneManager.h"
#include "framework/data/LooseCommit.h"
#include "game/training/TrainingSceneShared.h"

#include "game/training/ButtonPopIn.h"

#include "game/core/analytics/GameDDNAMissionTools.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingCountDownControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiJumpControl.h"
#include "game/progress/hud/UiStaminaControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/training/DanceControl.h"
#include "game/training/GameUISelectButton.h"
#include "game/training/TamingGameControl.h"
#include "game/training/TrainingData.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingPlayerControl.h"
#include "game/training/TrainingPopupFailView.h"
#include "game/training/TrainingRequirement.h"
#include "game/training/TrainingSceneContent.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComUiBarBase.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/ui/MCAction.h"

#include <optional>

HF_REGISTER_COMPONENT(game::TrainingSceneManager)

namespace game {

namespace {

using training_scene::IsHorseTraining;

// Local to the camera holder's parent. InitCameraPosition applies both right after hanging the
// holder under sceneRoot; GetDownHorse reuses only the position and turns the holder to its own
// angle.
const engine::Vector3 kRestPosition(-4.369999f, -0.14f, 1.94f);
const engine::Vector3 kRestRotation(0.0f, 116.8f, 0.0f);

// Fades from the group's current alpha, so a fade begun half way does not jump. An empty group is
// skipped.
void FadeGroup(const engine::Ref<engine::CanvasGroup>& group, float alpha, float seconds) {
    if (!group) {
        return;
    }
    // The callbacks hold the Ref, not a raw pointer: if the group is destroyed during the fade,
    // the getter answers 0 and the setter does nothing.
    tween::Tween::To([group] { return group ? group->alpha() : 0.0f; },
                     [group](float value) {
                         if (engine::CanvasGroup* g = group.get()) {
                             g->set_alpha(value);
                         }
                     },
                     alpha, seconds)
        .SetTarget(group.get());
}

} // namespace

void TrainingSceneManager::Start() {
    // The scene's pieces are wired before the base start sets the scene up.
    if (auto* content = engine::Object::FindObjectOfType<TrainingSceneContent>(true)) {
        // BuildOnce does nothing when the content has already wired itself into a manager, so it
        // does not matter which of the two components wakes first.
        content->BuildOnce(this);
    }
    GameGenericSceneBase::Start();
    // Looked up only now because the content wires _cameraMoveRoot in. Without a rig or an
    // Animator on it the Ref stays empty, and the later "Play" switches are skipped.
    if (engine::Transform* rig = _cameraMoveRoot.get()) {
        m_CameraAnimator = engine::Ref<engine::Animator>(rig->gameObject()->GetComponent<engine::Animator>());
    }
    StartCoroutine(StartUp(), "TrainingSceneManager.StartUp");
}

// Puts InitGame off to the end of the frame. OnLoadingFinished may therefore already have resumed
// a run by then, which InitGame has to respect.
engine::Routine TrainingSceneManager::StartUp() {
    co_yield engine::WaitForEndOfFrame{};
    InitGame();
}

void TrainingSceneManager::initUI() {
    GameGenericSceneBase::initUI();
    if (BuildingCountDownControl* panel = _buildingCountDownControl.get()) {
        panel->BuildingType_ = BuildingType::HorseRing;
    }
    ShowPower();
    // The guide shows only while the record has no entry under key. Without a record model it
    // stays hidden, since there would be nowhere to note that it was seen.
    if (recordStateModel && !recordStateModel->HasKey(key)) {
        SetShown(_guideRoot, true);
        const fw::LooseCommit guide("the training screen's guide is shown once; a tutorial flag");
        // Stored when the guide is shown, not when it is tapped away, so leaving the scene early
        // also counts as having seen it.
        recordStateModel->SetData(key, true);
        if (GameUISelectButton* run = _runButton.get()) {
            engine::Ref<engine::GameObject> guide = _guideRoot;
            // The button's existing handler is kept and called after the guide is hidden;
            // assigning a new one without it would cut off the button's normal click. The lambda
            // captures only the guide's Ref and that handler, not this manager.
            auto previous = run->OnButtonClick;
            run->OnButtonClick = [guide, previous] {
                SetShown(guide, false);
                if (previous) {
                    previous();
                }
            };
        }
    } else {
        SetShown(_guideRoot, false);
    }
}

// The handlers capture this, so each id is kept for RemoveListeners. m_CompleteListener stays 0
// when there is no building manager.
void TrainingSceneManager::AddListeners() {
    GameGenericSceneBase::AddListeners();
    m_TamingListener = GameSignals::TamingCompleteSignal().AddListener([this] { GetDownHorse(); });
    m_ProcessListener = GameSignals::ProcessBarFinish().AddListener([this] { OnSucess(); });
    if (buildingManager) {
        m_CompleteListener = buildingManager->MiniGameCompleteSignal.AddListener(
            [this](BuildingType building, ActivityType activity) { OnMiniGameOver(building, activity); });
    }
}

void TrainingSceneManager::RemoveListeners() {
    if (m_TamingListener != 0) {
        GameSignals::TamingCompleteSignal().RemoveListener(m_TamingListener);
    }
    if (m_ProcessListener != 0) {
        GameSignals::ProcessBarFinish().RemoveListener(m_ProcessListener);
    }
    if (buildingManager && m_CompleteListener != 0) {
        buildingManager->MiniGameCompleteSignal.RemoveListener(m_CompleteListener);
    }
    // An id of 0 means not registered. Clearing all three makes a second call remove nothing here.
    m_TamingListener = m_ProcessListener = m_CompleteListener = 0;
    GameGenericSceneBase::RemoveListeners();
}

void TrainingSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    StartCoroutine(StoryThenButtons(), "TrainingSceneManager.Story");
}

// The story plays to its end before the ring is looked at. CheckBuildingWorking is more than a
// test: when it returns true it has already resumed the run, so the choice buttons must stay away.
engine::Routine TrainingSceneManager::StoryThenButtons() {
    engine::Routine story = ProcessStory();
    co_yield std::move(story);
    if (!CheckBuildingWorking()) {
        StartCoroutine(SetButtonActive(), "TrainingSceneManager.SetButtonActive");
    }
}

void TrainingSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    auto global = GlobalData();
    if (buttonName == "training" || buttonName == "taming") {
        const ActivityType activity =
            buttonName == "training" ? ActivityType::TrainRunning : ActivityType::TrainObstacle;
        // Recorded here as well as in the global data, so that StartGame, which asks
        // CurrentActivity 0.8 s later, still finds the choice when there is no global data.
        m_Chosen = activity;
        if (global) {
            global->curActivityType = activity;
        }
        // The skill popup started the timer with the payment; a building still idle starts it here.
        if (buildingManager && buildingManager->IsWorkIdle(activity)) {
            buildingManager->DoStartMiniGame(activity);
        }
        StartCoroutine(SetButtonUnActive(), "TrainingSceneManager.SetButtonUnActive");
    } else if (buttonName == "TryAgain") {
        // Set once a retry has been paid for and cleared when the next game starts, so further
        // taps in between do not pay again.
        if (isTryAgain) {
            return;
        }
        // The button passed on decides the price, as TryAgainGame reads consumeGold from it. It is
        // the running one unless the last game was of the jump type.
        engine::Ref<GameUISelectButton> button = trainingButton;
        if (gameType == ActivityType::TrainObstacle) {
            // StandBy comes first in both branches: it sets gameState to Start, which
            // StartDanceGame and StartTamingGame demand when the retry reaches them.
            StandBy();
            if (TamingGameControl* taming = m_TamingControl.get()) {
                taming->BackGame();
            }
            GetDownHorse();
            button = tamingButton;
        } else {
            StandBy();
            if (GameRoleControl* horse = playerControl ? playerControl->horse0Control.get() : nullptr) {
                horse->SetAnimFloat("moveSpeed", 0.0f);
            }
        }
        StartCoroutine(TryAgainGame(button), "TrainingSceneManager.TryAgain");
    } else if (buttonName == "homeBtn") {
        if (gameName == "training") {
            BackToSelcetUI();
        } else {
            BackTamingToSelcetUI();
        }
    } else if (buttonName == "BackToSelect" || buttonName == "BackTamingToSelect") {
        OnBackButtonClick();
    } else if (buttonName == kDanceButton) {
        StartDanceGame();
    } else if (buttonName == kTamingButton) {
        StartTamingGame();
    } else if (buttonName == "Success") {
        OnSucess();
    } else if (buttonName == "TrainingEditor" || buttonName == "TamingEditor") {
        // The settings editors are development tools only.
        if (!fw::BuildSettings::IsDevelopmentBuild()) {
            return;
        }
        if (buttonName == "TrainingEditor") {
            studio::DebugToolHooks::OpenTrainingEditor();
        } else {
            studio::DebugToolHooks::OpenTamingEditor();
        }
    } else {
        GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
    }
}

// The global activity may name something that is not a horse training, so it counts only if
// IsHorseTraining accepts it. Next comes m_Chosen, and with neither the answer is TrainRunning; a
// caller thus gets a horse training in every case.
ActivityType TrainingSceneManager::CurrentActivity() const {
    if (auto global = GlobalData(); global && IsHorseTraining(global->curActivityType)) {
        return global->curActivityType;
    }
    return IsHorseTraining(m_Chosen) ? m_Chosen : ActivityType::TrainRunning;
}

void TrainingSceneManager::StandBy() {
    PlayBoth(standbyHash);
    gameState = TrainingGameState::Start;
    SetShown(trainingBackbtn, false);
}

engine::Animator* TrainingSceneManager::HorseAnimator() const {
    return playerControl ? playerControl->horseAnim.get() : nullptr;
}

// Horse and coach are sent the same state name to stay in step. Either may be absent and is then
// left out, for example the coach before InitGame has made him.
void TrainingSceneManager::PlayBoth(const char* state) {
    if (GameRoleControl* horse = playerControl ? playerControl->horse0Control.get() : nullptr) {
        horse->PlayAnimState(state);
    }
    if (GameRoleControl* boy = _mainRole.get()) {
        boy->PlayAnimState(state);
    }
}

void TrainingSceneManager::ShowPower() {
    if (engine::Text* text = _powerText.get(); text != nullptr && recordStateModel) {
        text->set_text(std::to_string(recordStateModel->horsePower()));
    }
}

void TrainingSceneManager::SetMissionPanel(bool shown) {
    if (UiMissionControl* missions = UiMissionControl::instance()) {
        missions->SetUiStatus(shown);
    }
}

void TrainingSceneManager::HideAllUI() {
    SetMissionPanel(false);
}

void TrainingSceneManager::InitGame() {
    // A run resumed on entry may come first; it keeps its state and its back button.
    const bool resumed = gameState == TrainingGameState::Training;
    // Resetting the state here during a resumed run would set Update's idle play going in the
    // middle of the laps.
    if (!resumed) {
        SetShown(trainingBackbtn, false);
        gameState = TrainingGameState::Start;
    }
    engine::Animator* horseAnim = HorseAnimator();
    if (horseAnim != nullptr) {
        // Clears whatever offset the horse has under its parent. This must come before the coach
        // is made, since he copies the horse's world position and rotation.
        horseAnim->transform()->set_localPosition(engine::Vector3::zero());
        horseAnim->transform()->set_localRotation(engine::Quaternion::identity());
    }
    if (auto global = GlobalData()) {
        GameData::Instance()->gameSkillPoint =
            global->getSkillPointForReward(RoleType::Girl_0, RoleSkillType::Xp);
    }
    // The coach is made once; a later InitGame keeps the one it finds.
    if (!_mainRole) {
        if (GameRoleControl* boy = GameRoleControl::CreateRole(GameRoleControl::CreateBoyData(), true)) {
            _mainRole = engine::Ref<GameRoleControl>(boy);
            // The coach goes under the parent of moveRoot, not under moveRoot itself, so he stays
            // in place while the horse's move root travels. PlaceCoachAndCamera's local position
            // is measured from this same parent.
            engine::Transform* parent =
                playerControl && playerControl->moveRoot ? playerControl->moveRoot->parent() : nullptr;
            boy->transform()->SetParent(parent, true);
            if (horseAnim != nullptr) {
                boy->transform()->set_position(horseAnim->transform()->position());
                boy->transform()->set_rotation(horseAnim->transform()->rotation());
            }
            if (auto* controller =
                    engine::Resources::Load<engine::RuntimeAnimatorController>(kBoyAnimatorPath)) {
                boy->SetAnimController(controller);
            }
        }
    }
    if (!resumed) {
        PlayBoth(standbyHash);
    }
    // Set to the present, so Update may make its first draw as soon as the standby clip is far
    // enough along.
    timeCount = engine::Time::time();
}

// Idle play for the choice screen. Near the end of the standby clip, a draw above 0.7 (about 3 in
// 10) plays the pose on both roles. Whatever the draw, the next one waits 2 to 4 s: drawing at
// 10.0 s with a wait of 3.0 allows nothing before 13.0 s.
void TrainingSceneManager::Update() {
    if (gameState != TrainingGameState::Start) {
        return;
    }
    engine::Animator* horseAnim = HorseAnimator();
    if (horseAnim == nullptr) {
        return;
    }
    const engine::AnimatorStateInfo info = horseAnim->GetCurrentAnimatorStateInfo(0);
    if (info.IsName(standbyHash) && info.normalizedTime() > 0.95f && engine::Time::time() > timeCount) {
        if (engine::Random::value() > 0.7f) {
            PlayBoth(pose);
        }
        timeCount = engine::Time::time() + engine::Random::Range(2.0f, 4.0f);
    }
}

// Returns true only after resuming the run of the training stored in the ring's state. A missing
// ring, or one in any status but Progress, gives false and changes nothing.
bool TrainingSceneManager::CheckBuildingWorking() {
    const BuildingStateStruct* ring =
        buildingManager ? buildingManager->GetBuildingStateStruct(BuildingType::HorseRing) : nullptr;
    if (ring == nullptr || ring->NormalState.State != BuildingState::Status::Progress) {
        return false;
    }
    HideAllUI();
    DoStartMiniGame(static_cast<ActivityType>(ring->NormalState.Type));
    return true;
}

void TrainingSceneManager::StartTraining() { StartChosenTraining(ActivityType::TrainRunning, "training", kRunWinXp); }

void TrainingSceneManager::StartTaming() { StartChosenTraining(ActivityType::TrainObstacle, "taming", kJumpWinXp); }

// Shared start of both trainings. Trick and taming games are closed first, so their flags cannot
// send a later retry to the wrong game. The activity is written before StartTrainingGame, which
// reads it back through CurrentActivity.
void TrainingSceneManager::StartChosenTraining(ActivityType type, const char* name, int winXp) {
    StopDanceGame();
    if (m_TamingGame) {
        m_TamingGame = false;
        if (TamingGameControl* taming = m_TamingControl.get()) {
            taming->BackGame();
        }
    }
    m_Chosen = type;
    isTryAgain = false;
    gameType = type;
    gameName = name;
    GameData::Instance()->gameWinXp = winXp;
    HideAllUI();
    if (auto global = GlobalData()) {
        global->curActivityType = type;
    }
    StartTrainingGame();
}

bool TrainingSceneManager::StartTamingGame() {
    TamingGameControl* taming = m_TamingControl.get();
    if (taming == nullptr) {
        engine::Debug::LogError("TrainingSceneManager->StartTamingGame: the scene has no taming game");
        return false;
    }
    // Refused outside Start, so for instance during the countdown, when gameState is None.
    // TryAgainGame has to clear m_TamingGame before calling this, or its own replay would be
    // turned away.
    if (gameState != TrainingGameState::Start || m_DanceGame || m_TamingGame) {
        engine::Debug::LogWarning("TrainingSceneManager->StartTamingGame: only from the choice screen");
        return false;
    }
    m_TamingGame = true;
    isTryAgain = false;
    gameType = ActivityType::TrainObstacle;
    gameName = "taming";
    GameData::Instance()->gameWinXp = kJumpWinXp;
    gameState = TrainingGameState::Taming;
    SetShown(trainingBackbtn, true);
    SetShown(selectUI, false);
    taming->StartTamingGame();
    engine::Debug::Log("TrainingSceneManager->StartTamingGame: the taming game plays");
    return true;
}

bool TrainingSceneManager::StartDanceGame() {
    DanceControl* dance = playerControl ? playerControl->danceControl.get() : nullptr;
    if (dance == nullptr) {
        engine::Debug::LogError("TrainingSceneManager->StartDanceGame: the scene has no trick game");
        return false;
    }
    if (gameState != TrainingGameState::Start || m_DanceGame) {
        engine::Debug::LogWarning("TrainingSceneManager->StartDanceGame: only from the choice screen");
        return false;
    }
    m_DanceGame = true;
    isTryAgain = false;
    gameType = ActivityType::TrainRunning;
    gameName = "training";
    GameData::Instance()->gameWinXp = kRunWinXp;
    // Neither idle interaction nor a run while the tricks play.
    gameState = TrainingGameState::Taming;
    SetShown(trainingBackbtn, true);
    SetShown(selectUI, false);
    PlayBoth(standbyHash);
    // The bar is reset before the game begins, because a full bar is what reports success through
    // ProcessBarFinish.
    GameSignals::ProcessBarInit().Dispatch();
    dance->gameObject()->SetActive(true);
    dance->Init();
    dance->Play();
    engine::Debug::Log("TrainingSceneManager->StartDanceGame: the trick game plays");
    return true;
}

void TrainingSceneManager::StopDanceGame() {
    if (!m_DanceGame) {
        return;
    }
    // Cleared before StopGame, so a call coming back in from there returns at once.
    m_DanceGame = false;
    if (DanceControl* dance = playerControl ? playerControl->danceControl.get() : nullptr) {
        dance->StopGame();
    }
}

void TrainingSceneManager::StartTrainingGame() {
    const ActivityType activity = CurrentActivity();
    if (SatisfactionManager* satisfaction = SatisfactionManager::Instance()) {
        satisfaction->DoReduceActivityPoint(true);
        satisfaction->SendReduceEventDDNA(game::GameDDNAMissionTools::ActivityName(activity) + "Start");
    }
    SetShown(trainingBackbtn, true);
    SetShown(selectUI, false);
    m_CountDown = StartCoroutine(StartCountDown(activity), "TrainingSceneManager.StartCountDown");
}

// The visible start of a paid run, about 0.8 s from first fade to first step. gameState is None
// throughout, which holds off both the idle play and the other games; it turns to Training only
// when the player has been initialised, just before DoStartGame.
engine::Routine TrainingSceneManager::StartCountDown(ActivityType type) {
    gameState = TrainingGameState::None;
    FadeGroup(whiteImg, 1.0f, 0.2f);
    // As long as the fade itself, so whiteImg is fully opaque before the horse and camera jump to
    // their places. It begins to clear only 0.1 s after PlaceCoachAndCamera.
    co_yield engine::WaitForSeconds{0.2f};
    InitMiniGameOf(type);
    co_yield engine::WaitForEndOfFrame{};
    PlaceCoachAndCamera();
    co_yield engine::WaitForSeconds{0.1f};
    FadeGroup(whiteImg, 0.0f, 0.2f);
    if (BuildingCountDownControl* panel = _buildingCountDownControl.get()) {
        panel->ShowUI(true);
    }
    co_yield engine::WaitForSeconds{0.5f};
    if (engine::Image* image = countDown.get()) {
        image->gameObject()->SetActive(false);
    }
    if (GameRoleControl* horse = playerControl ? playerControl->horse0Control.get() : nullptr) {
        horse->PlayAnimState(standbyHash);
    }
    if (TrainingPlayerControl* player = playerControl.get()) {
        player->InitPlayer();
    }
    gameState = TrainingGameState::Training;
    if (engine::Animator* camera = m_CameraAnimator.get()) {
        camera->SetBool("Play", true);
    }
    if (TrainingGameControl* game = _trainingGameControl.get()) {
        game->DoStartGame();
    }
}

void TrainingSceneManager::InitMiniGameOf(ActivityType type) {
    InitCameraPosition();
    if (TrainingGameControl* game = _trainingGameControl.get()) {
        game->InitMiniGame(type, playerControl ? playerControl->horse0Control.get() : nullptr,
                           playerControl ? playerControl->moveRoot.get() : nullptr, _mainRole.get());
    }
}

void TrainingSceneManager::PlaceCoachAndCamera() {
    if (GameRoleControl* boy = _mainRole.get()) {
        boy->PlayAnimState(trainClapping);
        boy->transform()->set_localPosition({-0.7000008f, 0.0f, 1.03f});
        boy->transform()->set_localEulerAngles({0.0f, 160.0f, 0.0f});
    }
    if (engine::Transform* holder = camParent.get()) {
        // The holder keeps its local values on reparenting, so all three are reset to make it
        // coincide with the rig and follow the rig's movement exactly.
        holder->SetParent(_cameraMoveRoot.get(), false);
        holder->set_localPosition(engine::Vector3::zero());
        holder->set_localRotation(engine::Quaternion::identity());
        holder->set_localScale(engine::Vector3::one());
    }
}

// Resumes a run whose timer is already going. It ends in the same steps as StartCountDown but has
// no fade or waits, and it leaves out the activity point and start event of StartTrainingGame,
// which belong to a new run.
void TrainingSceneManager::DoStartMiniGame(ActivityType type) {
    m_Chosen = type;
    if (auto global = GlobalData()) {
        global->curActivityType = type;
    }
    gameType = type;
    gameName = type == ActivityType::TrainObstacle ? "taming" : "training";
    SetShown(trainingBackbtn, true);
    SetShown(selectUI, false);
    for (const auto& button : allButton) {
        SetShown(button, false);
    }
    InitMiniGameOf(type);
    PlaceCoachAndCamera();
    if (BuildingCountDownControl* panel = _buildingCountDownControl.get()) {
        panel->ShowUI(false);
    }
    if (engine::Image* image = countDown.get()) {
        image->gameObject()->SetActive(false);
    }
    if (TrainingPlayerControl* player = playerControl.get()) {
        player->InitPlayer();
    }
    gameState = TrainingGameState::Training;
    if (engine::Animator* camera = m_CameraAnimator.get()) {
        camera->SetBool("Play", true);
    }
    if (TrainingGameControl* game = _trainingGameControl.get()) {
        game->DoStartGame();
    }
}

void TrainingSceneManager::GetDownHorse() {
    // Both the taming signal and a retry of the jump training lead here; the second call must not
    // start the camera move again.
    if (isHorseDown) {
        return;
    }
    isHorseDown = true;
    if (engine::Transform* holder = camParent.get()) {
        // The holder glides to the rest position over 0.5 s, while its angle changes at once.
        studio::MCAction::MoveLocal(holder->gameObject(), kRestPosition, 0.5f);
        holder->set_localEulerAngles({0.0f, 103.4f, 0.0f});
    }
    PlayBoth("horse_training_end");
}

void TrainingSceneManager::InitCameraPosition() {
    if (engine::Transform* holder = camParent.get()) {
        holder->SetParent(sceneRoot.get(), false);
        holder->set_localPosition(kRestPosition);
        holder->set_localEulerAngles(kRestRotation);
    }
}

// Waits while the buttons shrink. They start 0.15 s apart and take 0.3 s each, so up to four are
// gone (0.45 + 0.3 = 0.75 s) before the training starts at 0.8 s.
engine::Routine TrainingSceneManager::StartGame() {
    ShowPower();
    co_yield engine::WaitForSeconds{0.8f};
    const ActivityType current = CurrentActivity();
    if (current == ActivityType::TrainObstacle) {
        StartTaming();
    } else {
        StartTraining();
    }
    // Eases the running level down by one when it is within two of the record or above it, and
    // never below 0. With a record of 10, level 8 becomes 7 (10 - 3 = 7 is less than 8), while
    // level 7 stays. There is no wait since StartTraining, so the level is stored before the
    // countdown's 0.2 s pass and InitMiniGameOf runs.
    if (!TrainingData::isTestMode() && current == ActivityType::TrainRunning && recordStateModel) {
        if (recordStateModel->TrainingLevel() < 1) {
            recordStateModel->set_TrainingLevel(0);
        } else if (recordStateModel->TrainingRecordMaxLevel() - 3 < recordStateModel->TrainingLevel()) {
            recordStateModel->set_TrainingLevel(recordStateModel->TrainingLevel() - 1);
        }
    }
}

// The bars run in a routine of their own, so they move along with the buttons; this routine ends
// with the buttons' pop-in.
engine::Routine TrainingSceneManager::SetButtonActive() {
    StartCoroutine(SetTopAndBottomButtonState(true), "TrainingSceneManager.TopAndBottom");
    co_yield PopInButtons(allButton);
}

engine::Routine TrainingSceneManager::SetButtonUnActive() {
    m_StartGame = StartCoroutine(StartGame(), "TrainingSceneManager.StartGame");
    StartCoroutine(SetTopAndBottomButtonState(false), "TrainingSceneManager.TopAndBottom");
    // A copy, because the loop pauses between buttons and a change to allButton meanwhile would
    // invalidate its iterators.
    const std::vector<engine::Ref<engine::GameObject>> buttons = allButton;
    for (const auto& button : buttons) {
        if (engine::GameObject* go = button.get()) {
            engine::Ref<engine::GameObject> ref = button;
            studio::MCAction::ScaleTo(go, engine::Vector3::zero(), 0.3f, tween::Ease::InBack)
                .OnComplete([ref] { SetShown(ref, false); });
        }
        co_yield engine::WaitForSeconds{0.15f};
    }
}

engine::Routine TrainingSceneManager::SetTopAndBottomButtonState(bool shown) {
    co_yield HoldTouchWhileBarsHide(shown);
}

engine::Routine TrainingSceneManager::TryAgainGame(engine::Ref<GameUISelectButton> button) {
    GameUISelectButton* b = button.get();
    UiEnergyControl* energy = UiEnergyControl::instance();
    const int cost = b != nullptr ? b->consumeGold : 0;
    // Giving up here leaves isTryAgain false, so the player can tap again once there is enough
    // energy.
    if (energy == nullptr || !energy->CheckHaveEnoughValue(cost, true)) {
        co_return;
    }
    const fw::LooseCommit retry(
        "the energy buys another run on the screen; its rewards are their own action");
    if (!energy->recordStateModel ||
        !PayTogether("training retry", energy->recordStateModel, {PayCurrency::Energy, cost}, nullptr)) {
        co_return;
    }
    b->isCanClick = false;
    isTryAgain = true;
    co_yield engine::WaitForSeconds{0.8f};
    if (removePopupSignal) {
        removePopupSignal->Dispatch();
    }
    // Closing a fail popup can set gameState back to Start through OnPopupClose. That has to
    // happen before the new game sets its own state, hence the pause between the signal and the
    // restart.
    co_yield engine::WaitForSeconds{0.5f};
    // A failed trick game is played again, not turned into a run without the ring's timer.
    if (m_DanceGame) {
        // Cleared first, since StartDanceGame refuses to run while the flag is set.
        m_DanceGame = false;
        StartDanceGame();
        co_return;
    }
    if (m_TamingGame) {
        m_TamingGame = false;
        StartTamingGame();
        co_return;
    }
    const ActivityType current = CurrentActivity();
    if (current == ActivityType::TrainObstacle) {
        StartTaming();
    } else {
        StartTraining();
    }
}

// Closing the win popup changes nothing here. Closing the fail popup after a running game returns
// horse and coach to standby, and closing the mission popup brings back the choice screen if it is
// not showing.
void TrainingSceneManager::OnPopupClose(const std::string& popupKey) {
    // The popup manager keys a popup by its template path; the short keys are kept for popups
    // shown under them.
    if (popupKey.empty() || popupKey == "TrainingWin" || popupKey == TrainingSceneContent::kWinTemplate) {
        return;
    }
    if (popupKey == "TrainingFail" || popupKey == TrainingPopupFailView::kTemplatePath) {
        // After the jump training the scene is left as it is; only the running game is put back to
        // standby from here.
        if (gameType == ActivityType::TrainObstacle) {
            return;
        }
        if (GameRoleControl* horse = playerControl ? playerControl->horse0Control.get() : nullptr) {
            horse->SetAnimFloat("moveSpeed", 0.0f);
        }
        PlayBoth(standbyHash);
        gameState = TrainingGameState::Start;
        return;
    }
    if (popupKey == "ComMissionPopup") {
        // A missing selectUI counts as not shown, so the way back to the choice screen is still
        // taken.
        const bool choiceShown = selectUI && selectUI->activeSelf();
        if (!choiceShown) {
            for (const auto& bar : ComUiBars) {
                if (ComUiBarBase* b = bar.get()) {
                    b->ShowUiAtPosY(0.5f);
                }
            }
            if (gameName == "training") {
                BackToSelcetUI();
            } else {
                BackTamingToSelcetUI();
            }
        }
        // Done whether or not the choice screen was already up. It follows the loop above, which
        // may just have brought this bar in with the others.
        if (UiXpControl* xp = UiXpControl::instance()) {
            xp->HideUiAtPosY(0.5f);
        }
    }
}

} // namespace game
