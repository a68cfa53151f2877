// The training scene manager's end of a mini game: the won game's reward, the coins that fly and
// the way back to the choice of training.

#include "game/training/TrainingSceneManager.h"
#include "game/training/TrainingSceneShared.h"

#include "game/training/ButtonPopIn.h"

#include "game/core/analytics/GameDDNAMissionTools.h"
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
#include "game/training/TrainingCollect.h"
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
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MCAction.h"

#include <optional>

namespace game {

namespace {

using training_scene::IsHorseTraining;

} // namespace

// Ends a ring training whose timer has completed; completions of other buildings are ignored. Both
// coroutine handles are emptied even when they had finished, so later tests of them see no run.
// The rest happens in ShowGameCompleteAnim, which gets the activity by value and so does not
// depend on gameType staying the same during its waits.
void TrainingSceneManager::OnMiniGameOver(BuildingType buildingType, ActivityType activityType) {
    if (buildingType != BuildingType::HorseRing) {
        return;
    }
    // A completion (a rush) before the run has started stops the start and the count-down, so
    // that neither starts the laps again after the training ended.
    if (m_StartGame && !m_StartGame.IsFinished()) {
        StopCoroutine(m_StartGame);
    }
    m_StartGame = {};
    if (m_CountDown && !m_CountDown.IsFinished()) {
        StopCoroutine(m_CountDown);
    }
    m_CountDown = {};
    StartCoroutine(ShowGameCompleteAnim(activityType), "TrainingSceneManager.Complete");
}

engine::Routine TrainingSceneManager::ShowGameCompleteAnim(ActivityType activityType) {
    studio::MirraMainController* main = studio::MirraMainController::Instance();
    if (main != nullptr) {
        main->set_TouchEnable(false);
    }
    if (TrainingGameControl* game = _trainingGameControl.get()) {
        game->Release();
    }
    if (engine::Animator* camera = m_CameraAnimator.get()) {
        camera->SetBool("Play", false);
    }
    co_yield engine::WaitForSeconds{0.5f};
    // CollectTraining gets the reward as a callback, and the wait for the flight follows only when
    // it returns true. CoinToFly is told true because the callback is what starts the rewards;
    // false would start them a second time.
    if (CollectTraining(buildingManager.get(), recordStateModel, BuildingType::HorseRing, activityType,
                        [this, activityType] { return FlyRunRewards(activityType); })) {
        engine::Routine fly = CoinToFly(activityType, true);
        co_yield std::move(fly);
    }
    co_yield engine::WaitForSeconds{0.5f};
    BackToSelcetUI();
    // The controller is looked up again rather than kept from the start, since several seconds
    // have passed and the old pointer may no longer hold.
    if (studio::MirraMainController* again = studio::MirraMainController::Instance()) {
        again->set_TouchEnable(true);
    }
}

namespace {
// The record's key of the end time (ticks) of the ring's work timer whose run has paid a won game.
constexpr const char* kRingWinPaidKey = "RingWinPaidEndTime";
} // namespace

// Pays a won game at most once for each run of the ring's timer, told apart by the timer's end
// time. If a run ends at tick 5000, the first win stores "5000"; a second win in that run finds
// the same text and gets false. The next run ends at another tick and can pay again. False also
// comes back when the timer is not working, there is no record, or the activity has no requirement
// row.
bool TrainingSceneManager::TakeWinReward(ActivityType type) {
    BuildingStateStruct* ring =
        buildingManager ? buildingManager->GetBuildingStateStruct(BuildingType::HorseRing) : nullptr;
    if (ring == nullptr || !ring->IsInWorking()) {
        engine::Debug::LogWarning(
            "TrainingSceneManager->OnSucess: the ring's work timer does not run; the won game pays nothing");
        return false;
    }
    std::shared_ptr<GameRecordStateModel> record =
        recordStateModel ? recordStateModel : studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        engine::Debug::LogError("TrainingSceneManager->OnSucess: no game record; the won game pays nothing");
        return false;
    }
    const std::string runEnd = std::to_string(ring->NormalState.CountDownEndTime.Ticks());
    if (record->HasKey(kRingWinPaidKey) && record->GetString(kRingWinPaidKey) == runEnd) {
        engine::Debug::LogWarning(
            "TrainingSceneManager->OnSucess: this run of the ring's timer has paid a won game already; "
            "this one pays nothing");
        return false;
    }
    PlayerAction action("won game", record);
    // The mark and the start of the reward share one commit body. Its result is that of
    // FlyRunRewards, so a missing requirement row is reported to the commit as false.
    return action.Commit([&] {
        record->SetData(kRingWinPaidKey, runEnd);
        return FlyRunRewards(type);
    });
}

void TrainingSceneManager::OnSucess() {
    // The rewards are those of the training being played, not always the running training's.
    const ActivityType type = IsHorseTraining(gameType) ? gameType : ActivityType::TrainRunning;
    // TakeWinReward is an argument, so the payment is settled before the coroutine is created. The
    // waits in MiniGameWon therefore cannot move a win past the end of the timer's run.
    StartCoroutine(MiniGameWon(type, TakeWinReward(type)), "TrainingSceneManager.CoinToFly");
}

// Waits for the reward's flight, or one second when nothing was paid, then leaves the dance or
// taming game. The two flags are copied before the wait and tested again after it: if the player
// has left the game meanwhile, the flag is false and no second return is made. When neither game
// was on, the coroutine just ends after the wait.
engine::Routine TrainingSceneManager::MiniGameWon(ActivityType type, bool paid) {
    const bool dance = m_DanceGame;
    const bool taming = m_TamingGame;
    if (paid) {
        engine::Routine fly = CoinToFly(type, true);
        co_yield std::move(fly);
    } else {
        co_yield engine::WaitForSeconds{1.0f};
    }
    if (dance && m_DanceGame) {
        BackToSelcetUI();
    } else if (taming && m_TamingGame) {
        BackTamingToSelcetUI();
    }
}

// Starts the flying rewards from the activity's requirement row. The row is looked up first, so
// without one nothing flies, m_RewardFlights stays as it was and the caller gets false. A missing
// start marker is replaced by the manager's own position.
bool TrainingSceneManager::FlyRunRewards(ActivityType type) {
    const std::optional<TrainingRequirementStruct> row =
        TrainingRequirement::GetInstance()->GetRequirementData(type);
    if (!row) {
        engine::Debug::LogError(base::Format(
            "TrainingSceneManager->CoinToFly: no requirement row of activity {0} for the ring's level; "
            "no reward flies",
            static_cast<int>(type)));
        return false;
    }
    ++m_RewardFlights;
    const engine::Vector3 xpFrom = xpPos ? xpPos->transform()->position() : transform()->position();
    const engine::Vector3 skillFrom = skillPos ? skillPos->transform()->position() : transform()->position();
    ComFlyEffectTool::AddEffect("XP", xpFrom, row->XpReward, 0.0f, false, true);
    // Obstacle training also pays jump experience and running pays stamina experience; another
    // activity gets the XP alone. CoinToFly hides the bars by the same pairing, so a new activity
    // needs a branch in both.
    if (type == ActivityType::TrainObstacle) {
        ComFlyEffectTool::AddEffect("JumpXp", skillFrom, row->SkillReward, 1.0f, false, true);
    } else if (type == ActivityType::TrainRunning) {
        ComFlyEffectTool::AddEffect("StaminaXp", skillFrom, row->SkillReward, 1.0f, false, true);
    }
    return true;
}

// Waits out the flight and then hides the bars that were paid into. With flown true the caller has
// already started the rewards; with false they start here, and a missing row ends the coroutine at
// once, without the three seconds.
engine::Routine TrainingSceneManager::CoinToFly(ActivityType type, bool flown) {
    if (!flown && !FlyRunRewards(type)) {
        co_return;
    }
    co_yield engine::WaitForSeconds{3.0f};
    if (UiXpControl* xp = UiXpControl::instance()) {
        xp->HideUiAtPosY(0.5f);
    }
    if (type == ActivityType::TrainObstacle) {
        if (UiJumpControl* jump = ComUiBarBase::InstanceOf<UiJumpControl>()) {
            jump->HideUiAtPosY(0.5f);
        }
    } else if (type == ActivityType::TrainRunning) {
        if (UiStaminaControl* stamina = ComUiBarBase::InstanceOf<UiStaminaControl>()) {
            stamina->HideUiAtPosY(0.5f);
        }
    }
}

// Puts the scene back into the choice of training, after a completed run or a won dance game.
// StopDanceGame comes first, so the dance has ended before the panels, buttons and poses are set
// again.
void TrainingSceneManager::BackToSelcetUI() {
    StopDanceGame();
    SetShown(rope, false);
    SetMissionPanel(true);
    StartCoroutine(SetTopAndBottomButtonState(true), "TrainingSceneManager.TopAndBottom");
    StartCoroutine(SetButtonActive(), "TrainingSceneManager.SetButtonActive");
    // A late count-down must not restart a run after the return.
    if (m_CountDown && !m_CountDown.IsFinished()) {
        StopCoroutine(m_CountDown);
    }
    m_CountDown = {};
    if (engine::Image* image = countDown.get()) {
        image->gameObject()->SetActive(false);
    }
    gameState = TrainingGameState::Start;
    SetShown(trainingBackbtn, false);
    SetShown(selectUI, true);
    InitCameraPosition();
    // The player's root returns to its fixed starting pose first. The role then copies the horse
    // animator's world position and rotation, so it takes the place the horse has after the reset,
    // not the one where the run ended.
    if (TrainingPlayerControl* player = playerControl.get()) {
        if (engine::Transform* move = player->moveRoot.get()) {
            move->set_localPosition({-0.2700005f, 0.0f, 0.9400001f});
            move->set_localEulerAngles({0.0f, 4.97f, 0.0f});
        }
    }
    if (GameRoleControl* boy = _mainRole.get()) {
        if (engine::Animator* horseAnim = HorseAnimator()) {
            boy->transform()->set_position(horseAnim->transform()->position());
            boy->transform()->set_rotation(horseAnim->transform()->rotation());
        }
    }
    if (GameRoleControl* horse = playerControl ? playerControl->horse0Control.get() : nullptr) {
        horse->SetAnimFloat("moveSpeed", 0.0f);
    }
    PlayBoth(standbyHash);
}

// The taming game's way back to the choice. The flag is cleared first, so a MiniGameWon still
// waiting finds it false and does not return again. The taming control puts its own game back
// before GetDownHorse runs.
void TrainingSceneManager::BackTamingToSelcetUI() {
    m_TamingGame = false;
    SetMissionPanel(true);
    StartCoroutine(SetTopAndBottomButtonState(true), "TrainingSceneManager.TopAndBottom");
    StartCoroutine(SetButtonActive(), "TrainingSceneManager.SetButtonActive");
    if (engine::Image* image = countDown.get()) {
        image->gameObject()->SetActive(false);
    }
    gameState = TrainingGameState::Start;
    SetShown(trainingBackbtn, false);
    SetShown(selectUI, true);
    if (TamingGameControl* taming = m_TamingControl.get()) {
        taming->BackGame();
    }
    GetDownHorse();
}

} // namespace game
