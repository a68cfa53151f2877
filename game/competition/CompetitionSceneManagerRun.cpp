// The competition run itself: the level chosen and the start, then every frame of the ride: moving,
// the stamina, the guide, the jumps and the obstacles passed.
#include "game/competition/CompetitionSceneManager.h"
#include "game/progress/profile/ComSkillPopup.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "framework/data/LooseCommit.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/AwardConstant.h"
#include "game/competition/ColliderTrigger.h"
#include "game/competition/CollisionBase.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/CompetitionPlayerMoveControl.h"
#include "game/competition/CompetitionUIControl.h"
#include "game/competition/CountDownProgress.h"
#include "game/competition/LeadboardPopup.h"
#include "game/competition/LevelInfoManager.h"
#include "game/competition/LevelSelectPopup.h"
#include "game/competition/CompetitionUiTools.h"
#include "game/core/LevelSaveData.h"
#include "game/competition/TouchControl.h"
#include "game/competition/TrackManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSaveModule.h"
#include "game/progress/missions/ActivityMission.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/ui/ComPopupManager.h"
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
#include "studio/ui/MCShot.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace game {

namespace {

// Only bit 9 is set (512), so the linecast in MovePlayer meets colliders of layer 9 alone.
constexpr int kGroundMask = 1 << 9;

} // namespace

// --- Level and start ---

void CompetitionSceneManager::InitLevelInfo() {
    // Counts the run, draws the level's opponents and saves both before the ride starts. Without a
    // save module it works on default data and keeps nothing.
    auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    LevelSaveData levels = save ? LevelSaveData::Read(save->LevelSaveData()) : LevelSaveData{};
    // The run is counted at its start, so one that is abandoned later counts too.
    levels.CompetitionCount += 1;
    if (save) {
        levels.Write(save->LevelSaveData());
    }
    // The tutorial needs a real level: an index of 0 becomes 1. This has to come before the
    // opponents are looked up by that index.
    if (SceneData->InFTUE && SceneData->SelectedLevelIndex < 1) {
        SceneData->SelectedLevelIndex = 1;
    }
    _opponentField = save ? OpponentsConfig::Read(save->OpponentsConfig()) : OpponentsConfig{};
    bool renewed = false;
    // The call reports through renewed whether the stored field changed, and only then is the
    // field written back.
    std::vector<OpponentData*> riders = LevelInfoManager::GetLevelOpponent(
        _opponentField, SceneData->SelectedLevelIndex, SceneData->OpponentKeys, levels.GainTrophiesCount,
        _random, renewed);
    if (renewed && save) {
        _opponentField.Write(save->OpponentsConfig());
    }
    if (save) {
        // The mark must be alive while Save runs, which is why both share this block.
        const fw::LooseCommit run(
            "a run's count and its opponents' draw; the run's energy is paid when its level is chosen");
        save->Save();
    }
    online::FCPlayerDataControl::UploadProfileRoleData();
    if (riders.empty()) {
        engine::Debug::LogError(
            "CompetitionSceneManager->InitLevelInfo: level " + std::to_string(SceneData->SelectedLevelIndex) +
            " has no opponents (the field holds " + std::to_string(_opponentField.OpponentsDic.size()) +
            " riders, " + std::to_string(_opponentField.OpponentConfigPerLevel.size()) +
            " levels); the run is scored without a ranking");
        // With no opponents the level can't be ranked. The flag records that and the ordering
        // below is skipped.
        SceneData->HaveInitOpponent = false;
        return;
    }
    // The flag passed here tells whether the rival's picture was taken, so the pictures should be
    // ready before this runs.
    SceneData->OrderLevelOpponents(riders, static_cast<bool>(SceneData->MarisolAvatar), _random);
}

// Builds the chosen level's track. The config is stored first because the reset and the start and
// end pieces come after it and belong to the new level.
void CompetitionSceneManager::OnSelectLevel(const TrackConfig& config) {
    game::TrackManager* track = TrackManager.get();
    if (track == nullptr) {
        engine::Debug::LogError("CompetitionSceneManager->OnSelectLevel: no track manager");
        return;
    }
    track->TrackConfig = config;
    track->ResetScene();
    track->AddStartAndEnd();
    // A track without environment data counts as not desert and gets the grass particles.
    const bool desert = track->TrackConfig.EnvironmentData &&
                        track->TrackConfig.EnvironmentData->GroundType == GroundType::Desert;
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->SetEffectName(desert ? "dirt_particles" : "grass_particles");
    }
}

void CompetitionSceneManager::StartGameLogic() {
    InitMarisolInfo();
    if (SceneData->ShowSafeArea && fw::BuildSettings::IsDevelopmentBuild() && TrackManager) {
        const float jump = SceneData->JumpHeight();
        // The last argument grows with the square root of the jump height: a height of 1.5 gives
        // 1, a height of 6 gives 2.
        TrackManager->ShowObstacleSafeArea(SceneData->MoveSpeed(), SceneData->JumpHeightConfig(),
                                           std::sqrt(2.0f * jump / 3.0f));
    }
    DoStartGame();
    SendMissionStarted(SceneData->SelectedLevelIndex);
    // A new run is open again, so leaving from here on can be reported as abandoned by PlayEnd.
    sceneComplete = false;
}

// Opens the analytics mission that stays in _mission until SendMissionResult or PlayEnd drops it.
// The energy is reported as 0 when there is no level info manager.
void CompetitionSceneManager::SendMissionStarted(int level) {
    _mission = std::make_unique<ActivityMission>(ActivityMission::Competition(level));
    const int cost = levelInfoManager ? levelInfoManager->GetLevelCostEnergy(level) : 0;
    const ActivityMission::Parameters spend{{"energySpend", cost}};
    _mission->SendStarted(&spend);
}

// Reports the result through a fresh mission that carries the ranking. The started one is dropped,
// so PlayEnd finds nothing left to abandon.
void CompetitionSceneManager::SendMissionResult() {
    const int ranking = SceneData->CurLevelRanking;
    ActivityMission result = ActivityMission::Competition(SceneData->SelectedLevelIndex, ranking);
    // The notebook missions that reference the run were told of its start; they hear of a miss here.
    result.checkNotebook = false;
    _mission.reset();
    game::GameDDNAManager* ddna = game::GameDDNAManager::Instance();
    bool notebookStarted = false;
    if (ddna != nullptr) {
        for (const game::GameDDNAReferenceMission& ref : ddna->FindReferenceMissions(result.task())) {
            // A referenced task whose start was never sent gets no failure either.
            if (!ref.refTask->ddnaStartedSent) {
                continue;
            }
            notebookStarted = true;
            const int medal = ref.refTask->competitionMedal;
            // The task's medal is the worst place that still fulfils it. With a medal of 2, place
            // 3 sends a failure and place 2 does not. A medal below 1 sets no limit. Outside the
            // competition scene a started task is always sent as failed.
            if (!SceneData->CompetitionScene || (medal >= 1 && ranking > medal)) {
                ddna->SendMissionFailedDDNA(*ref.refMission, *ref.refTask, false);
            }
        }
    }
    // When a notebook mission already stands for this run, the run sends no result of its own.
    if (notebookStarted) {
        return;
    }
    // Places 1 to 3 complete the mission; anything else, including 0, fails it.
    if (ranking >= 1 && ranking <= 3) {
        result.SendCompleted();
    } else {
        result.SendFailed();
    }
}

// Puts the rival into one opponent's slot for a level that has her. It needs at least one opponent
// besides the player, and both of the rival's avatars.
void CompetitionSceneManager::InitMarisolInfo() {
    // Slot 0 is the player's and is never given to the rival.
    const int pairs = static_cast<int>(_horseAndGirlPairs.size());
    if (!SceneData->CurLevelHaveMarisol || pairs < 2 || !marisolPair.Girl || !marisolPair.Horse) {
        return;
    }
    // The upper bound is exclusive: four pairs give a slot from 1 to 3.
    const int k = engine::Random::Range(1, pairs);
    for (const auto& role : {_horseAndGirlPairs[static_cast<std::size_t>(k)].Girl,
                             _horseAndGirlPairs[static_cast<std::size_t>(k)].Horse}) {
        if (role) {
            // The replaced pair is only hidden. It stays in _horseAndGirlPairs, so ReleasePairs
            // still destroys it.
            role->gameObject()->SetActive(false);
        }
    }
    ShowPairInSlot(marisolPair, k);
}

// The flag stays set until BeginGame clears it, so asking again during the start sequence does not
// begin a second one.
void CompetitionSceneManager::DoStartGame() {
    if (_startSequenceRunning) {
        return;
    }
    _startSequenceRunning = true;
    StartCoroutine(PrepareBeginGame(), "PrepareBeginGame");
}

// Puts the rider back at the start of the track. MovePlayer comes first because the camera rig
// copies the position and heading it sets.
void CompetitionSceneManager::InitState() {
    _curPercent = 0.0f;
    MovePlayer();
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        SetCameraRoot(rider->transform()->position(), rider->transform()->forward());
    }
}

void CompetitionSceneManager::MovePlayer() {
    game::TrackManager* track = TrackManager.get();
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (track == nullptr || rider == nullptr || track->pathPoints.empty()) {
        return;
    }
    const engine::Vector3 p = track->GetPoint(_curPercent);
    engine::RaycastHit hit;
    // The line runs from 5 units above the path point to 1 unit below it, and the rider stands
    // where it meets the ground. If it meets nothing, the rider keeps the former position.
    if (engine::Physics::Linecast(p + engine::Vector3::up() * 5.0f, p + engine::Vector3::down(), hit,
                                  kGroundMask)) {
        rider->transform()->set_position(hit.point);
    }
    // The heading comes from a point 0.001 of the track further on. When both points coincide
    // there is no direction to normalize, and the last heading stays.
    engine::Vector3 dir = track->GetPoint(_curPercent + 0.001f) - p;
    if (dir.magnitude() > 1e-6f) {
        rider->transform()->set_forward(dir.normalized());
    }
}

// A forward vector of almost no length is ignored, so the rig keeps its heading.
void CompetitionSceneManager::SetCameraRoot(engine::Vector3 position, engine::Vector3 forward) {
    if (engine::Transform* rig = _camParent.get()) {
        rig->set_position(position);
        if (forward.magnitude() > 1e-6f) {
            rig->set_forward(forward);
        }
    }
}

// Turns the finished start sequence into the ride. The order matters: the status is set before
// ShowPlanes, which shows the planes for that status, and InitProgress fills the bars before they
// begin to count.
void CompetitionSceneManager::BeginGame() {
    _startSequenceRunning = false;
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (rider != nullptr) {
        SetCameraRoot(rider->transform()->position(), rider->transform()->forward());
    }
    MoveCameraToRun();
    _curGameStatus = GameStatus::Play;
    ShowPlanes();
    InitProgress();
    _barsCounting = true;
    for (CountDownProgress* bar : {_timeProgress.get(), _staminaProgress.get()}) {
        if (bar != nullptr) {
            bar->BeginCountDown();
        }
    }
    if (rider != nullptr) {
        rider->set_curRunStatus(RunStatus::Run);
        if (!rider->horse0Control && !rider->girl0Control) {
            // No animator reports the gait of a rider without avatars: it counts contacts from now
            // and lands back in the run by itself.
            rider->Motion().OnStateEnter("Move", true);
            engine::Ref<CompetitionPlayerMoveControl> self(rider);
            // A landing is passed on as two states in a row, first the landing and then the run,
            // as an animator would report them. The Ref covers a rider destroyed before the call.
            rider->OnRoleLandAction = [self] {
                if (CompetitionPlayerMoveControl* r = self.get()) {
                    r->Motion().OnStateEnter("jump_land", true);
                    r->Motion().OnStateEnter("Move", true);
                }
            };
        }
    }
    if (SceneData->InFTUE && TrackManager) {
        // The tutorial's guide windows are read anew for each run. With haveGuideJump false,
        // ProcessJump refuses a jump until the first guide has been answered.
        _FTUEGuideList = TrackManager->GetGuideRange();
        if (_pauseButton) {
            _pauseButton->SetActive(false);
        }
        haveGuideJump = false;
    }
    StartCoroutine(PhotoRoutine(), "PhotoRoutine");
    if (game::TouchControl* touch = TouchControl.get()) {
        // The touch state starts fresh, so input from before the ride does not carry over into it.
        touch->Reset();
    }
}

// Refills both bars and re-arms the two flags that let each of them end the run once. BeginGame
// uses it, and so does the looping test ride in OnRunOver.
void CompetitionSceneManager::InitProgress() {
    const float limit = TrackManager ? TrackManager->TrackConfig.CountDownTime : 0.0f;
    // A limit of 0 means a run without a clock: the bar is hidden and Update never counts it down.
    // A limit of 60 shows the bar with 60 seconds left.
    _timeBarShown = limit > 0.0f;
    _timeLeft = _timeBarShown ? limit : 0.0f;
    _staminaFull = static_cast<float>(SceneData->Stamina());
    _staminaValue = _staminaFull;
    _staminaOverSent = false;
    _timeOverSent = false;
    if (CountDownProgress* bar = _timeProgress.get()) {
        bar->gameObject()->SetActive(_timeBarShown);
        if (_timeBarShown) {
            bar->SetFullProgressValue(limit);
        }
    }
    if (CountDownProgress* bar = _staminaProgress.get()) {
        bar->SetFullProgressValue(_staminaFull);
    }
}

void CompetitionSceneManager::StopBars() {
    // Clearing this also stops the values behind the bars: Update no longer counts time and
    // ReduceStamina returns at once, so the stamina being scored can't change any more.
    _barsCounting = false;
    for (CountDownProgress* bar : {_timeProgress.get(), _staminaProgress.get()}) {
        if (bar != nullptr) {
            bar->StopCountDown();
        }
    }
}

void CompetitionSceneManager::ShowPlanes() {
    if (CompetitionUIControl* ui = _uiControl.get()) {
        ui->ShowUIPlane(_curGameStatus);
    }
}

// Takes one picture of the ride in the background of play. It waits between 5 and 9 whole seconds,
// since the upper bound is exclusive, and gives up quietly when a step yields nothing.
engine::Routine CompetitionSceneManager::PhotoRoutine() {
    const int seconds = engine::Random::Range(5, 10);
    co_yield engine::WaitForSeconds{static_cast<float>(seconds)};
    // The photo's storage is made on one frame, the camera's picture taken into it on the next and
    // its pixels handed to the encode on the one after: no frame carries more than one of them.
    studio::PreparedShot prepared =
        studio::MCShot::PrepareScreenShotWithRect(engine::Rect(0.0f, 0.0f, 373.0f, 229.0f));
    if (!prepared.ready()) {
        co_return;
    }
    co_yield nullptr;
    // The scene's own camera is preferred, and the engine's main camera stands in when there is
    // none.
    engine::Camera* camera = _mainCamera.get() != nullptr ? _mainCamera.get() : engine::Camera::main();
    if (camera == nullptr) {
        engine::Debug::LogError("CompetitionSceneManager->PhotoRoutine: no camera to capture");
        co_return;
    }
    engine::Camera* const cameras[] = {camera};
    // The shot is gone with the routine, also when the scene ends between its frames.
    struct Shot {
        engine::Ref<engine::Texture2D> texture;
        // Destroying the texture here covers each early co_return as well as the normal end.
        ~Shot() {
            if (engine::Texture2D* t = texture.get()) {
                engine::Object::Destroy(t);
            }
        }
    } shot{prepared.Take(cameras)};
    if (shot.texture.get() == nullptr) {
        co_return;
    }
    co_yield nullptr;
    // Checked again because the texture can be destroyed during the frame given up just above.
    if (shot.texture.get() == nullptr) {
        co_return;
    }
    _photoEncode = studio::MCShot::EncodePngOffFrame(shot.texture.get());
    // A wait of zero seconds only asks whether the encode is done, so the routine polls once a
    // frame and never blocks the game.
    while (_photoEncode.valid() &&
           _photoEncode.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        co_yield nullptr;
    }
    TakeEncodedPhoto(false);
}

// Moves the finished photo into the scene data. With wait false it returns when the encode is
// still running; with wait true, get blocks until it is done. Afterwards the future is empty, so a
// second call does nothing.
void CompetitionSceneManager::TakeEncodedPhoto(bool wait) {
    if (!_photoEncode.valid() ||
        (!wait && _photoEncode.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return;
    }
    SceneData->SceneSavePhoto = _photoEncode.get();
    _photoEncode = {};
}

// --- The run ---

void CompetitionSceneManager::Update() {
    // Each frame runs in a fixed order: the clock, the ride, then the stamina. Each of them can
    // end the run, so CanOperate is asked again between them.
    GameGenericSceneBase::Update();
    if (_barsCounting && _timeBarShown && !_timeOverSent) {
        _timeLeft = std::max(0.0f, _timeLeft - engine::Time::deltaTime());
        if (_timeLeft <= 0.0f) {
            // Set before the call so the end of the time is announced once per run, whatever the
            // call does to the status.
            _timeOverSent = true;
            OnCountDownOver();
        }
    }
    if (!CanOperate()) {
        return;
    }
    Move(engine::Time::deltaTime());
    // Move may have reached the finish and settled the run, and a finished run must not lose more
    // stamina.
    if (!CanOperate()) {
        return;
    }
    const HorseConfig& config = SceneData->Config();
    // The config values are rates per second. With 2 for riding and 3 for a held press, a second
    // costs 2 normally and 5 while the press lasts.
    ReduceStamina(config.NormalStaminaDecrease * engine::Time::smoothDeltaTime());
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (rider != nullptr && rider->isLongPress()) {
        ReduceStamina(config.JumpStaminaCost * engine::Time::smoothDeltaTime());
    }
}

// Lowers the stamina and its bar together, never below zero, and does nothing while the bars are
// stopped.
void CompetitionSceneManager::ReduceStamina(float amount) {
    if (!_barsCounting || amount <= 0.0f) {
        return;
    }
    _staminaValue = std::max(0.0f, _staminaValue - amount);
    if (CountDownProgress* bar = _staminaProgress.get()) {
        bar->DoReduse(amount);
    }
    // Less than one whole point counts as empty: 1.4 minus 0.5 leaves 0.9 and ends the stamina.
    // The flag keeps later losses, such as an obstacle hit during the pant, from calling
    // OnStaminaOver again.
    if (_staminaValue < 1.0f && !_staminaOverSent) {
        _staminaOverSent = true;
        OnStaminaOver();
    }
}

// Follows the rider with the camera rig. It runs after Update has moved the rider, so it works
// with this frame's position.
void CompetitionSceneManager::LateUpdate() {
    GameGenericSceneBase::LateUpdate();
    if (!CanOperate()) {
        return;
    }
    engine::Transform* rig = _camParent.get();
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (rig == nullptr || rider == nullptr) {
        return;
    }
    // The share of the gap closed this frame: 0.02 seconds closes 0.04 of it. A frame longer than
    // half a second is held at 1, so the rig can't overshoot.
    const float t = std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 riderPos = rider->transform()->position();
    const engine::Vector3 riderFwd = rider->transform()->forward();
    // The rig aims for a point 2.5 units behind the rider.
    rig->set_position(rig->position() + (riderPos - riderFwd * 2.5f - rig->position()) * t);
    const engine::Vector3 fwd = rig->forward() + (riderFwd - rig->forward()) * t;
    // Nearly opposite headings can cancel out in the blend; the rig then keeps its own.
    if (fwd.magnitude() > 1e-6f) {
        rig->set_forward(fwd);
    }
}

void CompetitionSceneManager::FixedUpdate() {
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        // The rider's own step runs on the fixed clock and without asking CanOperate. Progress
        // along the track is made separately, in Move.
        rider->DoUpdate(engine::Time::fixedDeltaTime());
    }
}

// Advances the ride as a share of the track: speed 10 for 0.02 seconds on a length of 500 adds
// 0.0004. A track without length is refused because it is the divisor.
void CompetitionSceneManager::Move(float deltaTime) {
    game::TrackManager* track = TrackManager.get();
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (track == nullptr || rider == nullptr || track->pathLength <= 0.0f) {
        return;
    }
    _curPercent = std::clamp(_curPercent + rider->GetCurSpeed() * deltaTime / track->pathLength, 0.0f, 1.0f);
    MovePlayer();
    if (SceneData->InFTUE) {
        UpdateGuide();
    }
    // The clamp above lets the share reach exactly 1, so the finish is found however long the last
    // step was.
    if (_curPercent >= 1.0f) {
        OnRunOver();
    }
}

// Works through the tutorial's windows from the front of the list, so they must be in track order.
// A window opens once the rider is inside it and is dropped once its end is passed.
void CompetitionSceneManager::UpdateGuide() {
    if (_FTUEGuideList.empty()) {
        return;
    }
    const GuideRange& window = _FTUEGuideList.front();
    if (!_guideShowing && _curPercent >= window.StartPos && _curPercent < window.EndPos) {
        _guideShowing = true;
        // Only the first guide slows the game, to a fiftieth of its speed, to give time to react.
        // Later guides are shown at full speed.
        const bool slowDown = !_haveGuideFirst;
        _haveGuideFirst = true;
        if (CompetitionUIControl* ui = _uiControl.get()) {
            ui->ShowFtueGuide(slowDown);
        }
        if (slowDown) {
            engine::Time::set_timeScale(0.02f);
        }
    }
    if (_curPercent >= window.EndPos) {
        // The rider passed the window without a jump: the guide has to go and normal time return
        // before the window is dropped.
        if (_guideShowing) {
            HideGuide();
        }
        _FTUEGuideList.erase(_FTUEGuideList.begin());
    }
}

// Also restores the time scale, whether or not this guide had slowed it, so closing a guide always
// ends in normal time.
void CompetitionSceneManager::HideGuide() {
    _guideShowing = false;
    if (CompetitionUIControl* ui = _uiControl.get()) {
        ui->HideFtureGuide();
    }
    engine::Time::set_timeScale(1.0f);
}

// Handles both the press and the release. Whether the pointer is on the interface is decided at
// the press and remembered, so the release is judged by where the press began.
void CompetitionSceneManager::ProcessJump(bool pressed) {
    if (game::TouchControl* touch = TouchControl.get(); touch != nullptr && pressed) {
        pointerOnUI = touch->PressOnUI();
    }
    if (!pointerOnUI) {
        // Comes before the CanOperate check, so a tap can cut the camera animation short before
        // the ride begins.
        DoSkipCameraAnim();
    }
    if (!CanOperate()) {
        return;
    }
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (rider == nullptr) {
        return;
    }
    // The release is handled before the interface check, so a held jump always ends and stops
    // costing stamina.
    if (!pressed) {
        rider->set_isLongPress(false);
        return;
    }
    if (pointerOnUI) {
        return;
    }
    // While guides remain, a press on a visible one closes it, uses it up and jumps. With none
    // visible, the press is refused until that first guided jump has been made; after it the
    // player may jump freely.
    if (!_FTUEGuideList.empty()) {
        if (_guideShowing) {
            HideGuide();
            _FTUEGuideList.erase(_FTUEGuideList.begin());
            haveGuideJump = true;
        } else if (!haveGuideJump) {
            return;
        }
    }
    rider->DoJump();
    // For a rider without avatars no animator reports the take-off, so it is reported here, and
    // only when DoJump left a long press on a running rider.
    if (rider->isLongPress() && rider->curRunStatus() == RunStatus::Run && !rider->horse0Control &&
        !rider->girl0Control) {
        rider->Motion().OnStateEnter("jump_up", true);
    }
}

void CompetitionSceneManager::PlayRandom(const std::vector<std::string>& sounds) {
    // An empty list has no index to draw, so it plays nothing.
    if (sounds.empty()) {
        return;
    }
    studio::MirraAudio::PlaySound(
        sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))]);
}

void CompetitionSceneManager::EnterObstacleTrigger(ColliderTrigger* trigger) {
    // Touching an obstacle spoils the perfect run even if the contact costs nothing, so this
    // stands before all the checks. DoComplete reads it to choose the ending.
    _perfectRun = false;
    if (!CanOperate() || trigger == nullptr) {
        return;
    }
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    const TriggerType type = trigger->Type();
    // The rider decides whether the contact is penalized. The hit sounds below play either way;
    // the stamina loss and the crowd's reaction follow only when it counts.
    const bool counts = rider != nullptr && rider->DoColliderLogic(type);
    if (type == TriggerType::Pole || type == TriggerType::Trap) {
        PlayRandom(_hitObstacleSound);
    } else if (type == TriggerType::Water) {
        PlayRandom(_hitWaterSound);
    }
    if (!counts) {
        return;
    }
    const HorseConfig& config = SceneData->Config();
    // Water has its own penalty. The loss can use up the stamina, and OnStaminaOver then runs
    // inside this call.
    ReduceStamina(type == TriggerType::Water ? config.PoolStaminaPunishment : config.FailStaminaPunishment);
    studio::MirraAudio::PlaySound("medium_arena_ohh_2");
    // The cheering to fade depends on the streak: after at least one clean pass, tracks 2 and 3
    // fade and the streak returns to 0; with no streak only track 1 fades.
    if (_combo >= 1) {
        FadeOut(_cheerTRK2.get(), 0.5f);
        FadeOut(_cheerTRK3.get(), 0.5f);
        _combo = 0;
    } else {
        FadeOut(_cheerTRK1.get(), 0.5f);
    }
}

// Tells the rider the contact is over, under the same conditions as the entry, so a contact that
// outlasts the run is not reported.
void CompetitionSceneManager::ExitObstacleTrigger(ColliderTrigger* trigger) {
    if (!CanOperate() || trigger == nullptr) {
        return;
    }
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->DoColliderOverLogic(trigger->Type());
    }
}

void CompetitionSceneManager::OnSuccessPass(ObstacleType type) {
    (void)type;
    // The streak is raised before the sound is played, so it already includes this obstacle.
    // EnterObstacleTrigger sets it back to 0.
    _combo += 1;
    PlayPassObstacleSound();
}

} // namespace game
