// The end of a competition run and leaving the scene: completion or game over, the box gift, the
// result and the gift shown, the way back to the map and the leaderboard.
#include "framework/data/LooseCommit.h"
#include "game/competition/CompetitionSceneManager.h"
#include "game/progress/profile/ComSkillPopup.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/AwardConstant.h"
#include "game/competition/CollisionBase.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionPlayerMoveControl.h"
#include "game/competition/CompetitionUIControl.h"
#include "game/competition/CountDownProgress.h"
#include "game/competition/LeadboardPopup.h"
#include "game/competition/LevelSelectPopup.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/TrackManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/missions/ActivityMission.h"
#include "game/core/MissionType.h"
#include "game/core/TaskData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/ui/PausePopup.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/competition/HeadPicTool.h"
#include "game/competition/OpponentControl.h"
#include "game/world/GameCameraAniControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/Random.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Seconds from the start of the rider's pant to DoGameOver. OnStaminaOver uses it for the pant's
// callback and also when there is no rider to pant.
constexpr float kGameOverAfterPant = 3.5f;

} // namespace

// --- End of the run ---

void CompetitionSceneManager::OnRunOver() {
    // A test ride loops instead of ending: progress returns to 0, the obstacles come back and the
    // bars are refilled. The status stays as it was, so nothing is scored and no result is shown.
    if (_isTestMode && fw::BuildSettings::IsDevelopmentBuild()) {
        _curPercent = 0.0f;
        if (TrackManager) {
            TrackManager->ReEnableObstacle();
        }
        InitProgress();
        return;
    }
    // Crossing the line after the stamina ran out is not a win. OnStaminaOver set this flag and
    // leads to DoGameOver itself, so completing here as well would end the same run twice.
    if (SceneData->NoStamina) {
        return;
    }
    DoCompleteAnim();
    DoComplete();
}

// Ends the run as a win. The status leaves Play before anything is scored, so a DoGameOver or
// OnCountDownOver that comes later finds another status and returns.
void CompetitionSceneManager::DoComplete() {
    HideSound();
    _curGameStatus = GameStatus::Win;
    StopBars();
    ShowPlanes();
    // The cast drops the fraction, so 37.9 is stored as 37. It has to be written before
    // SettleResult, which scores the run.
    SceneData->StaminaRemain = static_cast<int>(_staminaValue);
    SettleResult();
    OnCompleteEnd();
    if (_perfectRun) {
        CompetitionUIControl* ui = _uiControl.get();
        if (engine::GameObject* effect = ui != nullptr ? ui->PerfectEffect() : nullptr) {
            effect->SetActive(true);
            // The callback fires 2.3 seconds later, when the effect may already be destroyed, so
            // it holds a Ref and tests it instead of keeping the raw pointer.
            engine::Ref<engine::GameObject> shown(effect);
            StartCoroutine(DelayedCall(2.3f,
                                       [shown] {
                                           if (shown) {
                                               shown->SetActive(false);
                                           }
                                       }),
                           "HidePerfectEffect");
        }
        studio::MirraAudio::PlaySound("medium_arena_cheer_3");
        // The result waits 2.8 seconds, half a second longer than the effect stays up. An ordinary
        // win waits only 1 second.
        StartCoroutine(DelayedCall(2.8f, [this] { ShowResult(); }), "ShowResultDelay");
    } else {
        StartCoroutine(DelayedCall(1.0f, [this] { ShowResult(); }), "ShowResultDelay");
    }
}

// Called by Update when the time bar reaches zero. A run that was won or lost meanwhile is left
// alone. The rider is put on standby before the loss is settled.
void CompetitionSceneManager::OnCountDownOver() {
    if (_curGameStatus != GameStatus::Play) {
        return;
    }
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->DoStandby();
    }
    DoGameOver();
}

// Stamina does not end the run at once: the rider pants first, and DoGameOver follows
// kGameOverAfterPant seconds later. Until then the status is still Play, which is why the flags
// below must hold off the other endings.
void CompetitionSceneManager::OnStaminaOver() {
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    SceneData->NoStamina = true;
    // Update counts the time only while this is false. Setting it here keeps OnCountDownOver from
    // ending the run in the middle of the pant.
    _timeOverSent = true; // the time bar stops
    if (CountDownProgress* bar = _timeProgress.get()) {
        bar->StopCountDown();
    }
    studio::MirraAudio::PlaySound("horn_end_race");
    if (rider == nullptr) {
        StartCoroutine(DelayedCall(kGameOverAfterPant, [this] { DoGameOver(); }), "PantGameOver");
        return;
    }
    // A single avatar, horse or girl, is enough to expect a report of the pant from an animator.
    const bool hasAvatars = rider->horse0Control || rider->girl0Control;
    engine::Ref<CompetitionSceneManager> self(this);
    // The callback is in place before DoPant starts the animation, so a report that comes straight
    // away is not lost. It reaches the scene through a Ref because the rider may hold it after the
    // scene is gone.
    rider->OnPlayPantOnce = [self] {
        if (CompetitionSceneManager* scene = self.get()) {
            scene->StartCoroutine(scene->DelayedCall(kGameOverAfterPant, [scene] { scene->DoGameOver(); }),
                                  "PantGameOver");
        }
    };
    rider->DoPant();
    if (!hasAvatars) {
        // No animator will report the pant: count from now.
        auto once = std::move(rider->OnPlayPantOnce);
        // A moved-from callable is not sure to be empty. Clearing it keeps the rider from calling
        // it again and starting a second delayed game over.
        rider->OnPlayPantOnce = nullptr;
        once();
    }
}

// Ends the run as a loss, for time at once and for stamina after the pant. The delayed route can
// arrive late, so both checks matter: the scene may be destroyed, or the run already settled under
// another status.
void CompetitionSceneManager::DoGameOver() {
    if (_isDestroyed) {
        engine::Debug::Log("CompetitionSceneManager->DoGameOver: skip because already destroyed");
        return;
    }
    if (_curGameStatus != GameStatus::Play) {
        return;
    }
    HideSound();
    _curGameStatus = GameStatus::Lose;
    StopBars();
    ShowPlanes();
    // A lost run is scored with the stamina it has left, not with an earlier run's.
    SceneData->StaminaRemain = static_cast<int>(_staminaValue);
    SettleResult();
    OnCompleteEnd();
    StartCoroutine(DelayedCall(1.0f, [this] { ShowResult(); }), "ShowResultDelay");
}

// Saves the box gift to the player's goods, then reports it. Without the goods control neither
// happens, and only an error is logged.
void CompetitionSceneManager::GrantBoxGift() {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    if (goods == nullptr) {
        engine::Debug::LogError("CompetitionSceneManager->GrantBoxGift: no goods control; the gift is not granted");
        return;
    }
    const CompetitionData& data = *SceneData;
    TaskData task;
    task.missionType = MissionType::Competition;
    task.competitionLevel = data.SelectedLevelIndex;
    task.final_competitionLevel = data.SelectedLevelIndex;
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        ddna->set_curTask(&task);
    }
    goods->SaveRewardData(data.BoxGift);
    std::string& button = game::GameDDNATransactionData::shopButtonID();
    // The button id is shared state held by reference, so this must be a copy. The report below is
    // sent under the gift box's own id, then the earlier id is put back for whoever reports next.
    const std::string previous = button;
    button = "competition_gift_box";
    goods->SendDDNAByRewardData(data.BoxGift);
    game::GameDDNATransactionData::shopButtonID() = previous;
}

// The closing steps shared by a win and a loss, run after SettleResult: the mission progress, the
// record's marks and the analytics result.
void CompetitionSceneManager::OnCompleteEnd() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (SceneData->CompetitionScene) {
        const int level = SceneData->SelectedLevelIndex;
        const int ranking = SceneData->CurLevelRanking;
        // Level and ranking are captured by value, so the mission gets this run's numbers although
        // the call comes 0.1 seconds later. The mission control is looked up only then, and may be
        // absent.
        StartCoroutine(DelayedCall(0.1f,
                                   [level, ranking] {
                                       if (UiMissionControl* missions = UiMissionControl::instance()) {
                                           missions->CompleteCompetitionMission(MissionType::Competition,
                                                                                level, ranking);
                                       }
                                   }),
                       "CompleteCompetitionMission");
    }
    if (record) {
        // The mark lasts to the end of this block, so both writes to the record fall under it.
        const fw::LooseCommit marks("the tutorial's step and the last place a run reached; they pay nothing");
        if (SceneData->CompetitionScene && SceneData->InFTUE) {
            record->set_FlowStep(4);
        }
        record->set_LastCompetitionPlace(SceneData->CurLevelRanking);
    }
    // From here PlayEnd no longer treats leaving the scene as an abandoned run.
    sceneComplete = true;
    SendMissionResult();
}

// The action is taken by value, so it lives in the routine's own frame and outlasts the caller
// that built it.
engine::Routine CompetitionSceneManager::DelayedCall(float seconds, std::function<void()> action) {
    co_yield engine::WaitForSeconds{seconds};
    action();
}

// Clears the track and the rider away, brings back the pairs that TakeHeadPic hid, and turns the
// camera to them before the leaderboard opens.
void CompetitionSceneManager::ShowResult() {
    if (_isDestroyed) {
        engine::Debug::Log("CompetitionSceneManager->ShowResult: skip because already destroyed");
        return;
    }
    PlayScoreSound();
    if (TrackManager) {
        TrackManager->HideObstacle();
    }
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->HideRole();
    }
    if (_opponentRoot) {
        _opponentRoot->SetActive(true);
    }
    MoveCameraToScore();
    OpenLeadboard();
}

// Opens the gift box once per scene object. The flag is set before the popup is requested, so a
// second request does nothing even when the first one fell back to the map.
void CompetitionSceneManager::ShowGift() {
    if (_giftShown) {
        return;
    }
    _giftShown = true;
    ComGiftRewardPopup* popup =
        ComGiftRewardPopup::ShowGiftBox(GiftType::Competition, false, PrePopHideType::HideGrayBg);
    if (popup == nullptr) {
        engine::Debug::LogWarning("CompetitionSceneManager->ShowGift: no gift box to open; back to the map");
        EnterMap();
        return;
    }
    popup->showGrayBg = true;
    // The popup already exists when it gets its data. Place, level and reward are those of the run
    // just finished.
    popup->curMedal = SceneData->CurLevelRanking;
    popup->curCompetitionLevel = SceneData->SelectedLevelIndex;
    if (popup->giftRewardTool) {
        popup->giftRewardTool->rewardData = SceneData->BoxGift;
    }
}

void CompetitionSceneManager::EnterMap() {
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
}

// --- Leaving ---

void CompetitionSceneManager::PlayEnd() {
    // An abandoned mission is reported only if the run never reached OnCompleteEnd and the mission
    // is still open. A finished run has set sceneComplete and dropped _mission in
    // SendMissionResult.
    if (!sceneComplete && _mission && _mission->IsOpen()) {
        engine::Debug::Log("CompetitionSceneManager: mission C1 abandoned on level " +
                           std::to_string(SceneData ? SceneData->SelectedLevelIndex : 0));
        // Without scene data there is no place to report, and -1 is sent.
        _mission->task().competitionMedal = SceneData ? SceneData->CurLevelRanking : -1;
        _mission->task().final_competitionMedal = _mission->task().competitionMedal;
        _mission->SendAbandonedIfOpen();
    }
    _mission.reset();
    isPlayEnd = true;
    GameGenericSceneBase::PlayEnd();
}

void CompetitionSceneManager::OnLoadingStart(studio::MirraSceneID nextScene) {
    // The environment is a scene of its own, so it is unloaded separately, and only if it is
    // loaded.
    if (engine::SceneManager::GetSceneByName(EnvironmentSceneName).IsValid()) {
        engine::SceneManager::UnloadSceneAsync(EnvironmentSceneName);
    }
    GameGenericSceneBase::OnLoadingStart(nextScene);
}

void CompetitionSceneManager::OnUnRegister() {
    // The avatars go first, while the scene data is still held.
    ReleasePairs();
    if (SceneData) {
        SceneData->Release();
    }
    // TakeHeadPic installed these picture lookups in shared state that outlives the scene. They
    // are cleared so that no later screen asks the released scene data for a texture.
    CompetitionUiTools::sources().mainRoleTexture = nullptr;
    CompetitionUiTools::sources().opponentTexture = nullptr;
    HeadPicTool::Release();
    if (TrackManager) {
        TrackManager->RemoveAll();
    }
    // The mission the player came with ends with the visit.
    if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
        record->set_curMission(std::nullopt);
        record->set_curTask(std::nullopt);
    }
    ReleaseCameraClips();
    // Leaving during the slowed guide would carry its time scale of 0.02 into the next scene.
    // Without a guide on screen, a changed scale is left as it is.
    if (engine::Time::timeScale() != 1.0f && _guideShowing) {
        engine::Time::set_timeScale(1.0f);
    }
    GameGenericSceneBase::OnUnRegister();
}

// The flag set at the end is what DoGameOver and ShowResult test when a delayed call still reaches
// them.
void CompetitionSceneManager::OnDestroy() {
    RemoveListeners();
    GameGenericSceneBase::OnDestroy();
    _isDestroyed = true;
}

// Opens the board with two ways on: its finish callback and the one for joining the gift popup.
// Both hold a Ref, so a board that outlives the scene calls nothing.
void CompetitionSceneManager::OpenLeadboard() {
    engine::Ref<CompetitionSceneManager> self(this);
    LeadboardPopup* board = LeadboardPopup::Create([self] {
        if (CompetitionSceneManager* scene = self.get()) {
            scene->OnScoreShowFinish();
        }
    });
    if (board == nullptr) {
        // The visit must not hang on a missing board: go on as if it had closed.
        engine::Debug::LogWarning("CompetitionSceneManager->ShowResult: no leaderboard to open");
        OnScoreShowFinish();
        // Places 1 to 3 go on to the gift. Place 4, or 0 for no place, is handled as if the board
        // had been closed.
        if (SceneData->CurLevelRanking >= 1 && SceneData->CurLevelRanking <= 3) {
            ShowGift();
        } else {
            OnPopupClose(LeadboardKey);
        }
        return;
    }
    board->OnJoinGiftPopup = [self] {
        if (CompetitionSceneManager* scene = self.get()) {
            scene->ShowGift();
        }
    };
}

} // namespace game
