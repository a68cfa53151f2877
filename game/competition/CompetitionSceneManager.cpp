#include "game/competition/CompetitionSceneManager.h"
#include "game/progress/profile/ComSkillPopup.h"

#include "analytics/GameDDNAManager.h"
#include "analytics/GameDDNATransactionData.h"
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
#include "game/ui/StoryStepData.h"
#include "game/competition/LevelSaveData.h"
#include "game/competition/LevelTracks.h"
#include "game/competition/TouchControl.h"
#include "game/competition/TrackManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGiftBoxesGLD.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/GameSaveModule.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/missions/ActivityMission.h"
#include "game/progress/missions/MissionType.h"
#include "game/progress/missions/TaskData.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/progress/rewards/ComGiftRewardTool.h"
#include "game/ui/ComPopupManager.h"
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
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MCShot.h"
#include "studio/ui/MirraBezierPath.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(game::CompetitionSceneManager)

namespace game {

namespace {

constexpr int kGroundMask = 1 << 9;
constexpr float kGameOverAfterPant = 3.5f;

} // namespace

CompetitionSceneManager::CompetitionSceneManager() = default;

CompetitionSceneManager::CompetitionSceneManager(const CompetitionSceneManager& other)
    : GameGenericSceneBase(other), _opponentRoot(other._opponentRoot), _pauseButton(other._pauseButton),
      TrackManager(other.TrackManager), playerMoveControl(other.playerMoveControl),
      _cameraAnimRoot(other._cameraAnimRoot), _cameraTempRoot(other._cameraTempRoot),
      _camParent(other._camParent), _mainCamera(other._mainCamera), _normalPos(other._normalPos),
      _cameraParent(other._cameraParent), _podium(other._podium) {}

CompetitionSceneManager::~CompetitionSceneManager() = default;

// --- Start-up ---

void CompetitionSceneManager::FindCollaborators() {
    if (!SceneData) {
        SceneData = studio::MirraRoot::TryGetInstance<CompetitionData>();
    }
    if (!SceneData) {
        engine::Debug::LogWarning(
            "CompetitionSceneManager: no competition data bound; the visit keeps its own");
        SceneData = std::make_shared<CompetitionData>();
    }
    if (!levelInfoManager) {
        levelInfoManager = studio::MirraRoot::TryGetInstance<LevelInfoManager>();
    }
    if (!TouchControl) {
        if (auto bound = studio::MirraRoot::TryGetInstance<game::TouchControl>()) {
            TouchControl = engine::Ref<game::TouchControl>(bound.get());
        } else {
            TouchControl =
                engine::Ref<game::TouchControl>(engine::Object::FindObjectOfType<game::TouchControl>(true));
        }
    }
}

void CompetitionSceneManager::Start() {
    _random = base::Random(engine::Random::Range(0, 0x7fffffff));
    FindCollaborators();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    SceneData->InFTUE = record && record->FlowStep() < 4;
    GameGenericSceneBase::Start();
    ActivityMission::Competition(-1).SetFreePlay();
    WireTouch(); // the listeners may have been added before the touch control was found
    StartCoroutine(SetUpScene(), "SetUpScene");
}

void CompetitionSceneManager::initScene() {
    GameGenericSceneBase::initScene();
    if (_podium) {
        _podium->gameObject()->SetActive(false);
    }
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->InitSceneData(SceneData);
    }
    _bgmTRK = engine::GameObject::Create("bgmTRK", transform());
    _cheerTRK1 = engine::GameObject::Create("cheerTRK1", transform());
    _cheerTRK2 = engine::GameObject::Create("cheerTRK2", transform());
    _cheerTRK3 = engine::GameObject::Create("cheerTRK3", transform());
    _tempCheer = engine::GameObject::Create("_tempCheer", transform());
}

void CompetitionSceneManager::initUI() {
    GameGenericSceneBase::initUI();
}

void CompetitionSceneManager::AddListeners() {
    GameGenericSceneBase::AddListeners();
    if (listening_) {
        return;
    }
    listening_ = true;
    enterId_ = CollisionBase::OnCollisionEnterEvent().AddListener(
        [this](ColliderTrigger* trigger) { EnterObstacleTrigger(trigger); });
    exitId_ = CollisionBase::OnCollisionExitEvent().AddListener(
        [this](ColliderTrigger* trigger) { ExitObstacleTrigger(trigger); });
    passId_ = CollisionBase::OnSuccessPassObstacle().AddListener(
        [this](ObstacleType type) { OnSuccessPass(type); });
    WireTouch();
    pauseOpen_ = PausePopup::OnPopupOpen().SubscribeScoped([this] { OnPauseOpen(); });
    pauseClose_ = PausePopup::OnPopupClose().SubscribeScoped([this] { OnPauseClose(); });
}

void CompetitionSceneManager::WireTouch() {
    if (game::TouchControl* touch = TouchControl.get(); touch != nullptr && listening_) {
        touch->OnTapScene = [this](bool pressed) { ProcessJump(pressed); };
    }
}

void CompetitionSceneManager::RemoveListeners() {
    if (listening_) {
        listening_ = false;
        CollisionBase::OnCollisionEnterEvent().RemoveListener(enterId_);
        CollisionBase::OnCollisionExitEvent().RemoveListener(exitId_);
        CollisionBase::OnSuccessPassObstacle().RemoveListener(passId_);
        if (game::TouchControl* touch = TouchControl.get()) {
            touch->OnTapScene = nullptr;
        }
        pauseOpen_ = {};
        pauseClose_ = {};
    }
    GameGenericSceneBase::RemoveListeners();
}

engine::Routine CompetitionSceneManager::SetUpScene() {
    if (!TrackManager) {
        TrackManager = engine::Object::FindObjectOfType<game::TrackManager>(true);
    }
    if (!TrackManager && engine::SceneRegistry::FindByName(EnvironmentSceneName)) {
        engine::SceneManager::LoadScene(EnvironmentSceneName, engine::LoadSceneMode::Additive);
    }
    co_yield nullptr;
    if (!TrackManager) {
        TrackManager = engine::Object::FindObjectOfType<game::TrackManager>(true);
    }
    if (game::TrackManager* track = TrackManager.get()) {
        track->IsEditorMode = false;
    } else {
        engine::Debug::LogError("CompetitionSceneManager->SetUpScene: the arena scene has no track manager");
    }
    co_yield engine::WaitForEndOfFrame{};
    InitGame();
    co_yield engine::WaitForEndOfFrame{};
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->RebindAnim();
    }
    co_yield engine::WaitForEndOfFrame{};
    if (TrackManager && !TrackManager->IsEditorMode) {
        // The rider is parked out of the head pictures' way while they are taken.
        engine::Ref<CompetitionPlayerMoveControl> parked = playerMoveControl;
        const float height = parked ? parked->transform()->localPosition().y : 0.0f;
        if (parked) {
            engine::Vector3 at = parked->transform()->localPosition();
            parked->transform()->set_localPosition({at.x, -10.0f, at.z});
        }
        engine::Routine pictures = TakeHeadPic();
        co_yield std::move(pictures);
        if (parked) {
            engine::Vector3 at = parked->transform()->localPosition();
            parked->transform()->set_localPosition({at.x, height, at.z});
        }
    }
    if (_opponentRoot) {
        _opponentRoot->SetActive(false);
    }
    initOver = true;
    if (!DirectStart()) {
        OpenLevelSelect();
    } else if (SceneData->InFTUE) {
        InitEnterAnim(SceneSize::Small);
        SceneData->SelectedLevelIndex = 1;
        InitLevelInfo();
        OnSelectLevel(levelInfoManager && !levelInfoManager->TrackLevelConfig().Config.empty()
                          ? levelInfoManager->FTUETrackConfig()
                          : LevelTracks::FTUETrack());
        // The first entry clip plays for a frame, so its shot is ready when the sequence starts.
        if (!_enterCameraClips.empty() && _enterCameraClips.front()) {
            engine::Ref<GameCameraAniControl> first = _enterCameraClips.front();
            first->Play();
            co_yield engine::WaitForEndOfFrame{};
            if (first && !_startSequenceRunning) {
                first->Stop();
            }
        }
        auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        if (record && !record->GetBool(FtueCostEnergyKey)) {
            // The tutorial run goes ahead whatever the player holds: it takes its cost, or what is
            // held when that is less (never below 0), together with the mark that it was paid.
            const int cost = std::max(levelInfoManager ? levelInfoManager->GetLevelCostEnergy(1) : 0, 0);
            const int charged = std::min(cost, std::max(record->energy(), 0));
            PlayerAction action("tutorial run", record);
            if (!action.Commit([&] {
                    record->SetData(FtueCostEnergyKey, true);
                    return action.Pay({PayCurrency::Energy, charged}) && record->SaveState();
                })) {
                engine::Debug::LogError("CompetitionSceneManager: the tutorial run's energy was not stored");
            }
            engine::Debug::Log("CompetitionSceneManager: the tutorial run costs " + std::to_string(cost) +
                               " energy, " + std::to_string(charged) + " taken");
            SendMissionStarted(1);
        }
    }
    if (auto signal = studio::MirraRoot::TryGetInstance<studio::MirraSceneInitFinishSignal>()) {
        signal->Dispatch(true);
    }
}

void CompetitionSceneManager::InitGame() {
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->InitSceneData(SceneData);
        rider->InitPlayer();
    }
}

void CompetitionSceneManager::OnLoadingFinished() {
    GameGenericSceneBase::OnLoadingFinished();
    StartCoroutine(AfterLoading(), "AfterLoading");
}

engine::Routine CompetitionSceneManager::AfterLoading() {
    engine::WaitUntil ready{[this] { return initOver; }};
    co_yield std::move(ready);
    if (DirectStart()) {
        if (SceneData->InFTUE) {
            StartGameLogic();
        }
        co_return;
    }
    // The story step clicks a level of the selection, which has its levels from its first frame.
    engine::WaitUntil selectReady{[this] {
        LevelSelectPopup* select = _levelSelectPopup.get();
        return select == nullptr || select->isClosed() || select->initialised();
    }};
    co_yield std::move(selectReady);
    if (ProcessSelectLevelStory()) {
        engine::WaitUntil wait = CompetitionUiTools::UnscaledWait(0.25f);
        co_yield std::move(wait);
    }
    engine::Routine story = ProcessStory();
    co_yield std::move(story);
    if (LevelSelectPopup* select = _levelSelectPopup.get(); select != nullptr && !select->isClosed()) {
        select->NeedShowGuide = true;
        select->ShowGuide();
        select->AutoOpenSelect();
    }
}

bool CompetitionSceneManager::ProcessSelectLevelStory() {
    LevelSelectPopup* select = _levelSelectPopup.get();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (select == nullptr || select->isClosed() || !record) {
        return false;
    }
    const StoryStepData* step = record->curStory().get(SelectLevelStoryStep);
    if (step == nullptr || step->curStatus != 0) {
        return false;
    }
    select->NeedShowGuide = false;
    select->ClickLevel(SelectLevelStoryLevel);
    return true;
}

void CompetitionSceneManager::OpenLevelSelect() {
    _levelSelectPopup = engine::Ref<LevelSelectPopup>(LevelSelectPopup::CreateSlectLevelPopup());
    if (!_levelSelectPopup) {
        engine::Debug::LogWarning(
            "CompetitionSceneManager: no level selection to open; waiting for a chosen level");
    }
}

bool CompetitionSceneManager::DirectStart() const {
    return (SceneData && SceneData->InFTUE) || (TrackManager && TrackManager->IsEditorMode);
}

bool CompetitionSceneManager::CanOperate() const {
    ComPopupManager* popups = ComPopupManager::Instance();
    const bool popupShown = popups != nullptr && popups->hasPopup();
    return !popupShown && _curGameStatus == GameStatus::Play;
}

// --- Level and start ---

void CompetitionSceneManager::InitLevelInfo() {
    auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    LevelSaveData levels = save ? LevelSaveData::Read(save->LevelSaveData()) : LevelSaveData{};
    levels.CompetitionCount += 1;
    if (save) {
        levels.Write(save->LevelSaveData());
    }
    if (SceneData->InFTUE && SceneData->SelectedLevelIndex < 1) {
        SceneData->SelectedLevelIndex = 1;
    }
    _opponentField = save ? OpponentsConfig::Read(save->OpponentsConfig()) : OpponentsConfig{};
    bool renewed = false;
    std::vector<OpponentData*> riders = LevelInfoManager::GetLevelOpponent(
        _opponentField, SceneData->SelectedLevelIndex, SceneData->OpponentKeys, levels.GainTrophiesCount,
        _random, renewed);
    if (renewed && save) {
        _opponentField.Write(save->OpponentsConfig());
    }
    if (save) {
        save->Save();
    }
    online::FCPlayerDataControl::UploadProfileRoleData();
    if (riders.empty()) {
        engine::Debug::LogError(
            "CompetitionSceneManager->InitLevelInfo: level " + std::to_string(SceneData->SelectedLevelIndex) +
            " has no opponents (the field holds " + std::to_string(_opponentField.OpponentsDic.size()) +
            " riders, " + std::to_string(_opponentField.OpponentConfigPerLevel.size()) +
            " levels); the run is scored without a ranking");
        SceneData->HaveInitOpponent = false;
        return;
    }
    SceneData->OrderLevelOpponents(riders, static_cast<bool>(SceneData->MarisolAvatar), _random);
}

void CompetitionSceneManager::OnSelectLevel(const TrackConfig& config) {
    game::TrackManager* track = TrackManager.get();
    if (track == nullptr) {
        engine::Debug::LogError("CompetitionSceneManager->OnSelectLevel: no track manager");
        return;
    }
    track->TrackConfig = config;
    track->ResetScene();
    track->AddStartAndEnd();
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
        TrackManager->ShowObstacleSafeArea(SceneData->MoveSpeed(), SceneData->JumpHeightConfig(),
                                           std::sqrt(2.0f * jump / 3.0f));
    }
    DoStartGame();
    SendMissionStarted(SceneData->SelectedLevelIndex);
    sceneComplete = false;
}

void CompetitionSceneManager::SendMissionStarted(int level) {
    _mission = std::make_unique<ActivityMission>(ActivityMission::Competition(level));
    const int cost = levelInfoManager ? levelInfoManager->GetLevelCostEnergy(level) : 0;
    const ActivityMission::Parameters spend{{"energySpend", cost}};
    _mission->SendStarted(&spend);
}

void CompetitionSceneManager::SendMissionResult() {
    const int ranking = SceneData->CurLevelRanking;
    ActivityMission result = ActivityMission::Competition(SceneData->SelectedLevelIndex, ranking);
    // The notebook missions that reference the run were told of its start; they hear of a miss here.
    result.checkNotebook = false;
    _mission.reset();
    analytics::GameDDNAManager* ddna = analytics::GameDDNAManager::Instance();
    bool notebookStarted = false;
    if (ddna != nullptr) {
        for (const analytics::GameDDNAReferenceMission& ref : ddna->FindReferenceMissions(result.task())) {
            if (!ref.refTask->ddnaStartedSent) {
                continue;
            }
            notebookStarted = true;
            const int medal = ref.refTask->competitionMedal;
            if (!SceneData->CompetitionScene || (medal >= 1 && ranking > medal)) {
                ddna->SendMissionFailedDDNA(*ref.refMission, *ref.refTask, false);
            }
        }
    }
    if (notebookStarted) {
        return;
    }
    if (ranking >= 1 && ranking <= 3) {
        result.SendCompleted();
    } else {
        result.SendFailed();
    }
}

void CompetitionSceneManager::InitMarisolInfo() {
    // Slot 0 is the player's and is never given to the rival.
    const int pairs = static_cast<int>(_horseAndGirlPairs.size());
    if (!SceneData->CurLevelHaveMarisol || pairs < 2 || !marisolPair.Girl || !marisolPair.Horse) {
        return;
    }
    const int k = engine::Random::Range(1, pairs);
    for (const auto& role : {_horseAndGirlPairs[static_cast<std::size_t>(k)].Girl,
                             _horseAndGirlPairs[static_cast<std::size_t>(k)].Horse}) {
        if (role) {
            role->gameObject()->SetActive(false);
        }
    }
    ShowPairInSlot(marisolPair, k);
}

void CompetitionSceneManager::DoStartGame() {
    if (_startSequenceRunning) {
        return;
    }
    _startSequenceRunning = true;
    StartCoroutine(PrepareBeginGame(), "PrepareBeginGame");
}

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
    if (engine::Physics::Linecast(p + engine::Vector3::up() * 5.0f, p + engine::Vector3::down(), hit,
                                  kGroundMask)) {
        rider->transform()->set_position(hit.point);
    }
    engine::Vector3 dir = track->GetPoint(_curPercent + 0.001f) - p;
    if (dir.magnitude() > 1e-6f) {
        rider->transform()->set_forward(dir.normalized());
    }
}

void CompetitionSceneManager::SetCameraRoot(engine::Vector3 position, engine::Vector3 forward) {
    if (engine::Transform* rig = _camParent.get()) {
        rig->set_position(position);
        if (forward.magnitude() > 1e-6f) {
            rig->set_forward(forward);
        }
    }
}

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
            rider->OnRoleLandAction = [self] {
                if (CompetitionPlayerMoveControl* r = self.get()) {
                    r->Motion().OnStateEnter("jump_land", true);
                    r->Motion().OnStateEnter("Move", true);
                }
            };
        }
    }
    if (SceneData->InFTUE && TrackManager) {
        _FTUEGuideList = TrackManager->GetGuideRange();
        if (_pauseButton) {
            _pauseButton->SetActive(false);
        }
        haveGuideJump = false;
    }
    StartCoroutine(PhotoRoutine(), "PhotoRoutine");
    if (game::TouchControl* touch = TouchControl.get()) {
        touch->Reset();
    }
}

void CompetitionSceneManager::InitProgress() {
    const float limit = TrackManager ? TrackManager->TrackConfig.CountDownTime : 0.0f;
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

engine::Routine CompetitionSceneManager::PhotoRoutine() {
    const int seconds = engine::Random::Range(5, 10);
    co_yield engine::WaitForSeconds{static_cast<float>(seconds)};
    engine::Camera* camera = _mainCamera.get();
    engine::Texture2D* shot =
        studio::MCShot::GetScreenShotWithRect(engine::Rect(0.0f, 0.0f, 373.0f, 229.0f), camera);
    if (shot == nullptr) {
        co_return;
    }
    SceneData->SceneSavePhoto = shot->EncodeToPNG();
    engine::Object::Destroy(shot);
}

// --- The run ---

void CompetitionSceneManager::Update() {
    GameGenericSceneBase::Update();
    if (_barsCounting && _timeBarShown && !_timeOverSent) {
        _timeLeft = std::max(0.0f, _timeLeft - engine::Time::deltaTime());
        if (_timeLeft <= 0.0f) {
            _timeOverSent = true;
            OnCountDownOver();
        }
    }
    if (!CanOperate()) {
        return;
    }
    Move(engine::Time::deltaTime());
    if (!CanOperate()) {
        return;
    }
    const HorseConfig& config = SceneData->Config();
    ReduceStamina(config.NormalStaminaDecrease * engine::Time::smoothDeltaTime());
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (rider != nullptr && rider->isLongPress()) {
        ReduceStamina(config.JumpStaminaCost * engine::Time::smoothDeltaTime());
    }
}

void CompetitionSceneManager::ReduceStamina(float amount) {
    if (!_barsCounting || amount <= 0.0f) {
        return;
    }
    _staminaValue = std::max(0.0f, _staminaValue - amount);
    if (CountDownProgress* bar = _staminaProgress.get()) {
        bar->DoReduse(amount);
    }
    if (_staminaValue < 1.0f && !_staminaOverSent) {
        _staminaOverSent = true;
        OnStaminaOver();
    }
}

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
    const float t = std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector3 riderPos = rider->transform()->position();
    const engine::Vector3 riderFwd = rider->transform()->forward();
    rig->set_position(rig->position() + (riderPos - riderFwd * 2.5f - rig->position()) * t);
    const engine::Vector3 fwd = rig->forward() + (riderFwd - rig->forward()) * t;
    if (fwd.magnitude() > 1e-6f) {
        rig->set_forward(fwd);
    }
}

void CompetitionSceneManager::FixedUpdate() {
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->DoUpdate(engine::Time::fixedDeltaTime());
    }
}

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
    if (_curPercent >= 1.0f) {
        OnRunOver();
    }
}

void CompetitionSceneManager::UpdateGuide() {
    if (_FTUEGuideList.empty()) {
        return;
    }
    const GuideRange& window = _FTUEGuideList.front();
    if (!_guideShowing && _curPercent >= window.StartPos && _curPercent < window.EndPos) {
        _guideShowing = true;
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
        if (_guideShowing) {
            HideGuide();
        }
        _FTUEGuideList.erase(_FTUEGuideList.begin());
    }
}

void CompetitionSceneManager::HideGuide() {
    _guideShowing = false;
    if (CompetitionUIControl* ui = _uiControl.get()) {
        ui->HideFtureGuide();
    }
    engine::Time::set_timeScale(1.0f);
}

void CompetitionSceneManager::ProcessJump(bool pressed) {
    if (game::TouchControl* touch = TouchControl.get(); touch != nullptr && pressed) {
        pointerOnUI = touch->PressOnUI();
    }
    if (!pointerOnUI) {
        DoSkipCameraAnim();
    }
    if (!CanOperate()) {
        return;
    }
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (rider == nullptr) {
        return;
    }
    if (!pressed) {
        rider->set_isLongPress(false);
        return;
    }
    if (pointerOnUI) {
        return;
    }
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
    if (rider->isLongPress() && rider->curRunStatus() == RunStatus::Run && !rider->horse0Control &&
        !rider->girl0Control) {
        rider->Motion().OnStateEnter("jump_up", true);
    }
}

void CompetitionSceneManager::PlayRandom(const std::vector<std::string>& sounds) {
    if (sounds.empty()) {
        return;
    }
    studio::MirraAudio::PlaySound(
        sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))]);
}

void CompetitionSceneManager::EnterObstacleTrigger(ColliderTrigger* trigger) {
    _perfectRun = false;
    if (!CanOperate() || trigger == nullptr) {
        return;
    }
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    const TriggerType type = trigger->Type();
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
    ReduceStamina(type == TriggerType::Water ? config.PoolStaminaPunishment : config.FailStaminaPunishment);
    studio::MirraAudio::PlaySound("medium_arena_ohh_2");
    if (_combo >= 1) {
        FadeOut(_cheerTRK2.get(), 0.5f);
        FadeOut(_cheerTRK3.get(), 0.5f);
        _combo = 0;
    } else {
        FadeOut(_cheerTRK1.get(), 0.5f);
    }
}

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
    _combo += 1;
    PlayPassObstacleSound();
}

// --- End of the run ---

void CompetitionSceneManager::OnRunOver() {
    if (_isTestMode && fw::BuildSettings::IsDevelopmentBuild()) {
        _curPercent = 0.0f;
        if (TrackManager) {
            TrackManager->ReEnableObstacle();
        }
        InitProgress();
        return;
    }
    if (SceneData->NoStamina) {
        return;
    }
    DoCompleteAnim();
    DoComplete();
}

void CompetitionSceneManager::DoComplete() {
    HideSound();
    _curGameStatus = GameStatus::Win;
    StopBars();
    ShowPlanes();
    SceneData->StaminaRemain = static_cast<int>(_staminaValue);
    SettleResult();
    OnCompleteEnd();
    if (_perfectRun) {
        CompetitionUIControl* ui = _uiControl.get();
        if (engine::GameObject* effect = ui != nullptr ? ui->PerfectEffect() : nullptr) {
            effect->SetActive(true);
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
        StartCoroutine(DelayedCall(2.8f, [this] { ShowResult(); }), "ShowResultDelay");
    } else {
        StartCoroutine(DelayedCall(1.0f, [this] { ShowResult(); }), "ShowResultDelay");
    }
}

void CompetitionSceneManager::OnCountDownOver() {
    if (_curGameStatus != GameStatus::Play) {
        return;
    }
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->DoStandby();
    }
    DoGameOver();
}

void CompetitionSceneManager::OnStaminaOver() {
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    SceneData->NoStamina = true;
    _timeOverSent = true; // the time bar stops
    if (CountDownProgress* bar = _timeProgress.get()) {
        bar->StopCountDown();
    }
    studio::MirraAudio::PlaySound("horn_end_race");
    if (rider == nullptr) {
        StartCoroutine(DelayedCall(kGameOverAfterPant, [this] { DoGameOver(); }), "PantGameOver");
        return;
    }
    const bool hasAvatars = rider->horse0Control || rider->girl0Control;
    engine::Ref<CompetitionSceneManager> self(this);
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
        rider->OnPlayPantOnce = nullptr;
        once();
    }
}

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
    if (auto* ddna = analytics::GameDDNAManager::Instance()) {
        ddna->set_curTask(&task);
    }
    goods->SaveRewardData(data.BoxGift);
    std::string& button = analytics::GameDDNATransactionData::shopButtonID();
    const std::string previous = button;
    button = "competition_gift_box";
    goods->SendDDNAByRewardData(data.BoxGift);
    analytics::GameDDNATransactionData::shopButtonID() = previous;
}

void CompetitionSceneManager::OnCompleteEnd() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (SceneData->CompetitionScene) {
        const int level = SceneData->SelectedLevelIndex;
        const int ranking = SceneData->CurLevelRanking;
        StartCoroutine(DelayedCall(0.1f,
                                   [level, ranking] {
                                       if (UiMissionControl* missions = UiMissionControl::instance()) {
                                           missions->CompleteCompetitionMission(MissionType::Competition,
                                                                                level, ranking);
                                       }
                                   }),
                       "CompleteCompetitionMission");
        if (SceneData->InFTUE && record) {
            record->set_FlowStep(4);
        }
    }
    if (record) {
        record->set_LastCompetitionPlace(SceneData->CurLevelRanking);
    }
    sceneComplete = true;
    SendMissionResult();
}

engine::Routine CompetitionSceneManager::DelayedCall(float seconds, std::function<void()> action) {
    co_yield engine::WaitForSeconds{seconds};
    action();
}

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
    popup->curMedal = SceneData->CurLevelRanking;
    popup->curCompetitionLevel = SceneData->SelectedLevelIndex;
    if (popup->giftRewardTool) {
        popup->giftRewardTool->rewardData = SceneData->BoxGift;
    }
}

void CompetitionSceneManager::EnterMap() {
    studio::MirraMainController::EnterScene(studio::MirraSceneID::Map);
}

// --- Popups, buttons, keys ---

void CompetitionSceneManager::OnPopupClose(const std::string& popupKey) {
    if (isPlayEnd) {
        return;
    }
    if (popupKey == LevelSelectKey) {
        if (_haveSlect) {
            return;
        }
        _haveSlect = true;
        // A choice reported while the selection still shows (a caller that chose for it) closes it.
        engine::Ref<LevelSelectPopup> select = std::move(_levelSelectPopup);
        _levelSelectPopup = {};
        if (LevelSelectPopup* open = select.get(); open != nullptr && !open->isClosed()) {
            open->CloseWithoutAnimation();
        }
        if (SceneData->SelectedLevelIndex > 0) {
            InitLevelInfo();
            const TrackConfig config = levelInfoManager ? levelInfoManager->TrackFor(SceneData->SelectedLevelIndex)
                                                        : LevelTracks::ForLevel(SceneData->SelectedLevelIndex);
            InitEnterAnim(config.PlaneSize);
            OnSelectLevel(config);
            StartGameLogic();
        } else {
            EnterMap();
        }
        return;
    }
    if (popupKey == LeadboardKey) {
        if (SceneData->CurLevelRanking >= 1 && SceneData->CurLevelRanking <= 3) {
            // A board closed before it handed over to the gift box (the back key, say) would leave
            // the podium with no way on: the gift box opens now.
            if (!_giftShown) {
                ShowGift();
            }
            return;
        }
        if (SceneData->RetryTrigger) {
            RetryGame();
        } else {
            EnterMap();
        }
        return;
    }
    if (popupKey == GiftRewardKey || popupKey == ComGiftRewardPopup::kTemplatePath) {
        if (_curGameStatus == GameStatus::Lose || _curGameStatus == GameStatus::Win) {
            EnterMap();
        }
        return;
    }
    if (popupKey == "LevelUpPopup") {
        if (game::TouchControl* touch = TouchControl.get()) {
            touch->Reset();
        }
        return;
    }
    GameGenericSceneBase::OnPopupClose(popupKey);
}

void CompetitionSceneManager::RetryGame() {
    SceneData->RetryTrigger = false;
    _curGameStatus = GameStatus::PrepareStart;
    SceneData->NoStamina = false;
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->ShowRole();
        rider->DoReset();
    }
    if (_opponentRoot) {
        _opponentRoot->SetActive(false);
    }
    if (OpponentControl* place = OpponentSlot(0)) {
        place->Reset();
    }
    if (engine::Transform* clips = _cameraAnimRoot.get()) {
        clips->set_localPosition(engine::Vector3::zero());
        clips->set_localEulerAngles(engine::Vector3::zero());
    }
    if (_mainCamera && _camParent) {
        _mainCamera->transform()->SetParent(_camParent.get(), false);
    }
    _perfectRun = true;
    _curPercent = 0.0f;
    if (TrackManager) {
        TrackManager->ReEnableObstacle();
        TrackManager->ShowAllObstacle();
    }
    InitLevelInfo();
    StartGameLogic();
}

void CompetitionSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    CompetitionPlayerMoveControl* rider = playerMoveControl.get();
    if (buttonName == "skipstep") {
        DoSkipStep();
    } else if (buttonName == "dance1" || buttonName == "dance2") {
        if (rider != nullptr) {
            rider->PlayPose(buttonName == "dance2" ? 1 : 0);
        }
    } else if (buttonName == "pause") {
        PausePopup::CreatePapupPopup();
    } else if (buttonName == "photo") {
        ComPopupManager* popups = ComPopupManager::Instance();
        if (popups != nullptr && !popups->hasPopup()) {
            popups->ShowPopupWithBase("Popup/TakePhotoPopup", PrePopHideType::HideAll);
        }
    } else if (buttonName == "DressListBtn") {
        ShowSKillPopup();
    } else {
        GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
    }
}

void CompetitionSceneManager::ShowSKillPopup() {
    engine::Ref<CompetitionSceneManager> self(this);
    ComSkillPopup::CreateOverOthers(
        [self] { return self ? self->InitType() : 200; },
        [self](int roleType) {
            if (self) {
                self->UpdateRecordType(roleType);
            }
        });
}

int CompetitionSceneManager::InitType() const {
    return SceneData ? SceneData->RecordRoleType : 200;
}

void CompetitionSceneManager::UpdateRecordType(int roleType) {
    if (SceneData) {
        SceneData->RecordRoleType = roleType;
    }
}

void CompetitionSceneManager::OnBackButtonClick() {
    if (_curGameStatus == GameStatus::Play) {
        if (_pauseButton && _pauseButton->activeSelf()) {
            PausePopup::CreatePapupPopup();
        }
    } else if (_curGameStatus == GameStatus::PrepareStart) {
        DoSkipCameraAnim();
    }
}

void CompetitionSceneManager::OnPauseOpen() {
    studio::MirraAudio::PauseAll(true);
    engine::Ref<engine::GameObject> button = _pauseButton;
    StartCoroutine(DelayedCall(0.0f,
                               [button] {
                                   if (engine::GameObject* b = button.get()) {
                                       b->SetActive(false);
                                   }
                               }),
                   "HidePauseButton");
}

void CompetitionSceneManager::OnPauseClose() {
    if (_pauseButton) {
        _pauseButton->SetActive(true);
    }
    studio::MirraAudio::PauseAll(false);
    if (game::TouchControl* touch = TouchControl.get()) {
        touch->Reset();
    }
}

void CompetitionSceneManager::DoSkipStep() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return;
    }
    if (_curGameStatus == GameStatus::Play) {
        DoCompleteAnim();
        DoComplete();
    } else if (_curGameStatus == GameStatus::PrepareStart && !pointerOnUI) {
        DoSkipCameraAnim();
    }
}

void CompetitionSceneManager::DoSpecialRank(int rank) {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return;
    }
    if (_curGameStatus == GameStatus::Play) {
        SceneData->SpecialRank = rank;
        DoSkipStep();
    }
}

void CompetitionSceneManager::ResetClick() {
    if (game::TouchControl* touch = TouchControl.get()) {
        touch->Reset();
    }
}

// --- Leaving ---

void CompetitionSceneManager::PlayEnd() {
    if (!sceneComplete && _mission && _mission->IsOpen()) {
        engine::Debug::Log("CompetitionSceneManager: mission C1 abandoned on level " +
                           std::to_string(SceneData ? SceneData->SelectedLevelIndex : 0));
        _mission->task().competitionMedal = SceneData ? SceneData->CurLevelRanking : -1;
        _mission->task().final_competitionMedal = _mission->task().competitionMedal;
        _mission->SendAbandonedIfOpen();
    }
    _mission.reset();
    isPlayEnd = true;
    GameGenericSceneBase::PlayEnd();
}

void CompetitionSceneManager::OnLoadingStart(studio::MirraSceneID nextScene) {
    if (engine::SceneManager::GetSceneByName(EnvironmentSceneName).IsValid()) {
        engine::SceneManager::UnloadSceneAsync(EnvironmentSceneName);
    }
    GameGenericSceneBase::OnLoadingStart(nextScene);
}

void CompetitionSceneManager::OnUnRegister() {
    ReleasePairs();
    if (SceneData) {
        SceneData->Release();
    }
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
    if (engine::Time::timeScale() != 1.0f && _guideShowing) {
        engine::Time::set_timeScale(1.0f);
    }
    GameGenericSceneBase::OnUnRegister();
}

void CompetitionSceneManager::OnDestroy() {
    RemoveListeners();
    GameGenericSceneBase::OnDestroy();
    _isDestroyed = true;
}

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
