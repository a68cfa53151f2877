/*
 * Runs the front half of a competition visit: it gathers the collaborators, loads the arena beside
 * its own scene, opens the level selection or the tutorial run, and turns popup closes, buttons
 * and the back key into the next step. Start launches SetUpScene, OnLoadingFinished launches
 * AfterLoading, and the two meet on initOver, so either may come first. From then on OnPopupClose
 * is the main switch, leading from selection to run and from result to gift box, retry or map. The
 * visit's data (SceneData) and the run status (_curGameStatus) are the state these steps share,
 * and both are tested before input is acted on.
 */
#include "game/competition/CompetitionSceneManager.h"
#include "game/progress/profile/ComSkillPopup.h"

#include "game/core/analytics/GameDDNAManager.h"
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
#include "game/competition/LevelTracks.h"
#include "game/competition/MiniGameUIControl.h"
#include "game/competition/TouchControl.h"
#include "game/competition/TrackManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/GameSaveModule.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/missions/ActivityMission.h"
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

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(game::CompetitionSceneManager)

namespace game {

// The constructors and the destructor are defined here and not in the header, which only
// forward-declares ActivityMission: destroying the unique_ptr that holds it needs the complete
// type.
CompetitionSceneManager::CompetitionSceneManager() = default;

// The copy takes over the scene references, while the run and held state sit in the
// FreshOnCopyFields bases and start anew. A new member that must not pass from a template to its
// clone therefore belongs in one of those two structs.
CompetitionSceneManager::CompetitionSceneManager(const CompetitionSceneManager&) = default;

CompetitionSceneManager::~CompetitionSceneManager() = default;

// --- Start-up ---

void CompetitionSceneManager::FindCollaborators() {
    // Each collaborator is looked up only while unset, so one assigned beforehand wins. Calling
    // this again does no harm.
    if (!SceneData) {
        SceneData = studio::MirraRoot::TryGetInstance<CompetitionData>();
    }
    // A fresh data object fills the gap, so SceneData is non-null from here on. Start, SetUpScene,
    // OnPopupClose and RetryGame dereference it without a check and rely on this.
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

// FindCollaborators has to run before the tutorial flag is written, since that line dereferences
// SceneData. The flag is true for flow steps below 4 (step 3 gives true, step 4 false) and false
// without a record. SetUpScene starts last, because it reads the flag through DirectStart.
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
    // The rider gets the data already here; InitGame hands over the same object again once the
    // arena has been looked up.
    if (CompetitionPlayerMoveControl* rider = playerMoveControl.get()) {
        rider->InitSceneData(SceneData);
    }
    // The sound holders are children of this object, so they move and end with it. They are
    // created afresh on each call.
    _bgmTRK = engine::GameObject::Create("bgmTRK", transform());
    _cheerTRK1 = engine::GameObject::Create("cheerTRK1", transform());
    _cheerTRK2 = engine::GameObject::Create("cheerTRK2", transform());
    _cheerTRK3 = engine::GameObject::Create("cheerTRK3", transform());
    _tempCheer = engine::GameObject::Create("_tempCheer", transform());
}

void CompetitionSceneManager::initUI() {
    GameGenericSceneBase::initUI();
    ShowPlanes();
    if (CompetitionUIControl* ui = _uiControl.get()) {
        // The skip-step button and the debug row are for the debug god mode only.
        const bool debug = MiniGameUIControl::DebugButtonAllowed();
        for (engine::GameObject* part : {ui->SkipStepButton(), ui->DebugButtonsRoot.get()}) {
            if (part != nullptr) {
                part->SetActive(debug);
            }
        }
    }
}

// The base is called every time, but this class's own handlers are added once per listening_
// period. Without that guard a second call would overwrite the stored ids, and the first set of
// handlers could no longer be removed.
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

// Needs both the touch control and listening_, and either may come first, so AddListeners and
// Start both call it. It assigns a single callback slot, so a repeated call replaces the handler
// and does not add a second one.
void CompetitionSceneManager::WireTouch() {
    if (game::TouchControl* touch = TouchControl.get(); touch != nullptr && listening_) {
        touch->OnTapScene = [this](bool pressed) { ProcessJump(pressed); };
    }
}

// The handlers capture this and sit on events that are not members of this object, so they must be
// taken off before it goes. Clearing listening_ also lets a later AddListeners wire everything
// again. Assigning empty subscriptions drops the two pause handlers.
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

// Set-up is spread over several frames: find or load the arena, prepare the rider, rebind its
// animation, take the head pictures, then branch into selection or tutorial. The waits between the
// steps are part of the order, so steps should not be merged across them.
engine::Routine CompetitionSceneManager::SetUpScene() {
    if (!TrackManager) {
        TrackManager = engine::Object::FindObjectOfType<game::TrackManager>(true);
    }
    // The arena is loaded only when no track was found, so an arena that is already open is not
    // loaded twice. A scene name the registry doesn't know is skipped, and the error further down
    // then reports the missing track.
    if (!TrackManager && engine::SceneRegistry::FindByName(EnvironmentSceneName)) {
        engine::SceneManager::LoadScene(EnvironmentSceneName, engine::LoadSceneMode::Additive);
    }
    co_yield nullptr;
    // The search is repeated after the yield because the objects of an additively loaded scene
    // can't be found in the frame that asked for it.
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
        // Only the height is remembered. Afterwards x and z are read again from the rider, so a
        // sideways change made while the pictures were taken survives. The reference is tested
        // again because the rider may be gone after the waits.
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
    // This releases AfterLoading, which in the tutorial calls StartGameLogic. There is no yield
    // between here and the first clip's Play, so level, opponents and entry clips are in place
    // before that routine can go on. A yield added in between would break this.
    initOver = true;
    if (!DirectStart()) {
        OpenLevelSelect();
    } else if (SceneData->InFTUE) {
        InitEnterAnim(SceneSize::Small);
        // The index must be set before InitLevelInfo and OnSelectLevel, which prepare the chosen
        // level. The tutorial is always level 1, on the manager's tutorial track when its track
        // config has entries, else on the built-in one.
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
            // AfterLoading may have started the entry sequence during the wait. The clip is
            // stopped only if that hasn't happened, otherwise the running sequence would lose its
            // opening shot.
            if (first && !_startSequenceRunning) {
                first->Stop();
            }
        }
        auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
        // The stored mark makes this a one-time charge: a tutorial run entered again finds it set
        // and skips both the payment and the mission's started event.
        if (record && !record->GetBool(FtueCostEnergyKey)) {
            // The tutorial run goes ahead whatever the player holds: it takes its cost, or what is
            // held when that is less (never below 0), together with the mark that it was paid.
            const int cost = std::max(levelInfoManager ? levelInfoManager->GetLevelCostEnergy(1) : 0, 0);
            // With a cost of 5 and 3 energy held, 3 is taken; with 8 held, 5 is taken; a held
            // value of -2 counts as 0, so nothing is taken.
            const int charged = std::min(cost, std::max(record->energy(), 0));
            PlayerAction action("tutorial run", record);
            // Mark, payment and save form one action. The save is attempted only if the payment
            // succeeds, and the lambda reports false when either of them fails.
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
    // Sent at the very end, on the selection path and the direct path alike, so listeners hear of
    // a scene whose set-up routine has nothing left to do.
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

// Goes on from the loading screen once set-up is done. A direct start needs no selection: the
// tutorial begins its run here, while an editor-mode track without the tutorial just ends the
// routine.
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
        // A missing or closed selection also counts as ready, otherwise the routine would wait for
        // ever when no popup could be opened or the player closed it early.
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
    // The popup is fetched again because it may have closed during the waits above.
    // ProcessSelectLevelStory switched the guide off for its own click, so it is switched back on
    // before being shown.
    if (LevelSelectPopup* select = _levelSelectPopup.get(); select != nullptr && !select->isClosed()) {
        select->NeedShowGuide = true;
        select->ShowGuide();
        select->AutoOpenSelect();
    }
}

// Runs only while the step exists with status 0. The guide is turned off before the click, so it
// doesn't show along with the level's tip. The result tells AfterLoading whether to pause for a
// moment.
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
    // Without a popup nothing closes by itself, so the visit stays here until OnPopupClose is
    // called with LevelSelectKey and a level index set in the data.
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

// --- Popups, buttons, keys ---

void CompetitionSceneManager::OnPopupClose(const std::string& popupKey) {
    if (isPlayEnd) {
        return;
    }
    if (popupKey == LevelSelectKey) {
        if (_haveSlect) {
            return;
        }
        // Set before the popup is closed below, because that close can be reported under the same
        // key. The nested call then returns at the guard above, and the level starts once.
        _haveSlect = true;
        // A choice reported while the selection still shows (a caller that chose for it) closes it.
        engine::Ref<LevelSelectPopup> select = std::move(_levelSelectPopup);
        _levelSelectPopup = {};
        if (LevelSelectPopup* open = select.get(); open != nullptr && !open->isClosed()) {
            open->CloseWithoutAnimation();
        }
        // An index above 0 is a chosen level. With 0 or less the selection was closed without a
        // choice, and the visit goes back to the map.
        if (SceneData->SelectedLevelIndex > 0) {
            InitLevelInfo();
            // The track comes from the level manager when there is one, else from the built-in
            // table. Its PlaneSize picks the entry clips, which must exist before StartGameLogic
            // begins the sequence.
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
        // Places 1 to 3 don't leave here: the gift box's own close leads to the map. Any other
        // ranking goes on to the retry or the map.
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
    // The gift box can report either of two keys. The map follows only after a finished run (Win
    // or Lose), so a gift popup closed at another time leaves the scene as it is.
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

// Starts the same level again without reloading the scene, so whatever a run changes must be put
// back here. The chosen level and its entry clips are kept, which is why InitEnterAnim and
// OnSelectLevel are not called again. State added to a run later needs its reset here too.
void CompetitionSceneManager::RetryGame() {
    // Cleared first, so the next leaderboard close doesn't count as a retry unless one is asked
    // for again.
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
    // The camera may still hang under another parent from the last run's sequences. Passing false
    // keeps its local pose, so it takes its place relative to the parent and not its old world
    // position.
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
        // The photo popup opens only over a bare scene; a press while another popup shows does
        // nothing.
        if (popups != nullptr && !popups->hasPopup()) {
            popups->ShowPopupWithBase("Popup/TakePhotoPopup", PrePopHideType::HideAll);
        }
    } else if (buttonName == "DancePlane") {
        if (CompetitionUIControl* ui = _uiControl.get()) {
            ui->ControlDancePlane();
        }
    } else if (buttonName == "DressListBtn") {
        ShowSKillPopup();
    } else {
        GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
    }
}

void CompetitionSceneManager::ShowSKillPopup() {
    // The callbacks may outlive the scene, so they hold a checked reference and not a bare this.
    // Once the scene is gone, the getter answers 200, the same value InitType gives without data,
    // and the setter does nothing.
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

// During play the visible pause button is the condition: OnPauseOpen hides it, so a second back
// press doesn't stack another pause popup. Before the start the key skips the camera sequence. In
// other states it does nothing, and the base is not called.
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
    // The closure holds a reference to the button alone, checked when it runs, so it stays valid
    // if the button is destroyed before the routine gets to it.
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

// Does nothing outside development builds. In play it ends the run as a completed one, with the
// finish animation started before the completion. Before the start it skips the camera sequence,
// unless the current press is on a display element.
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
        // The rank must be in the data before DoSkipStep ends the run. The Play check also keeps
        // this call from skipping the entry sequence, which DoSkipStep would do before the start.
        SceneData->SpecialRank = rank;
        DoSkipStep();
    }
}

void CompetitionSceneManager::ResetClick() {
    if (game::TouchControl* touch = TouchControl.get()) {
        touch->Reset();
    }
}

} // namespace game
