// The map controller's lifecycle and its start-up routines: the touches, the start focus, the
// first-time guide, the automatic offers and the daily-mission popup.
#include "framework/data/LooseCommit.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/debug/ComDebugPopupState.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/competition/DressageRankControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "game/dress/FCUpdateRoleSingal.h"
#include "game/dress/FashionContestModule.h"
#include "game/dress/MapFashionContestControl.h"
#include "game/dress/MapFashionContestPopup.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "online/liveops/GameTopRewardManager.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "online/save/GameGLDtoCDP.h"
#include "runtime/engine/core/Random.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/GameBuildingShopControl.h"
#include "game/map/MainSceneBuildingTag.h"
#include "game/map/MainSceneManager.h"
#include "game/core/GameModuleManager.h"

#include "game/progress/hud/SatisfactionManager.h"
#include "game/map/RoleAiBehavior.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/CommonLock.h"
#include "online/liveops/FestivalControl.h"
#include "online/save/BaaSSaveBridge.h"
#include "game/core/MirraRootData.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/physics/CapsuleCollider.h"
#include "runtime/engine/ui/EventData.h"
#include "runtime/engine/ui/EventTrigger.h"
#include "runtime/engine/time/Time.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "framework/services/sound/SoundManager.h"
#include "platform/CustomEventRecordUtil.h"
#include "platform/services/HelpShiftService.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "online/liveops/PageInfoHandler.h"
#include "studio/core/util/WaitUtil.h"
#include "studio/core/MirraTouchHold.h"

#include <algorithm>

namespace game {

namespace {

// The automatic offers open by themselves at most once per process (not stored).
struct AutoOfferShown {
    bool starterPack = false;
    bool specialOffer = false;
};

constexpr const char* kOfferStepKey = "specialOfferStepKey";

} // namespace

// --- Lifecycle ---

void MainSceneManager::Start() {
    // Back from a contest: the start-up opens the contest list again.
    if (FashionContestModule::IsBackFromContest()) {
        // The flag is consumed at once, so the next ordinary start does not reopen the list.
        // showFashionContest carries the request on to PrepareStartGame.
        FashionContestModule::set_IsBackFromContest(false);
        showFashionContest = true;
    }
    BuildingStateManager* buildings = buildingManager ? buildingManager.get() : nullptr;
    if (buildings == nullptr) {
        buildings = studio::MirraRoot::TryGetInstance<BuildingStateManager>().get();
    }
    if (buildings != nullptr) {
        buildings->BeginCheckState();
    }
    GameGenericSceneBase::Start();
    if (GameModuleManager* modules = GameModuleManager::Instance()) {
        // The switch into the map ends here: the start-up's last tracking step.
        modules->OnTrackStepGamePlayStart();
    }
    online::GameTopRewardManager::set_HasEnterMainScene(true);
    StartCoroutine(studio::MirraWait::WaitForTime(0.5f, [] { platform::DDNAPushAdapter::MarkReadyForDeliverPromo(); }),
                   "ReadyForDeliverPromo");
    InitCamera();
    // Folds the buttons to height 0 without a tween and notes them as hidden, so the first tap on
    // the cup opens them.
    ShowHideCompetitionUis(false, true);
    // These lambdas capture a bare `this`. The scoped subscriptions are kept in
    // m_MapSubscriptions, which OnUnRegister empties, so a new one must be stored there as well or
    // it would end at once.
    m_MapSubscriptions.push_back(studio::ComDebugPopupState::opeDropDownEvent().SubscribeScoped(
        [this](int mode) { OnCameraModeChange(mode); }));
    m_MapSubscriptions.push_back(MainSceneBuildingTag::centerCameraEvent().SubscribeScoped(
        [this](BuildingType type) { OnCenterCameraEvent(type); }));
    m_MapSubscriptions.push_back(UiMissionControl::haveNewClaimEvent().SubscribeScoped(
        [this](const std::vector<MissionData>& missions) { CheckAllDailyMissonComplete(missions); }));
    // These signals take plain listeners, not scoped ones, so each AddListener here needs its
    // matching RemoveListener in OnUnRegister.
    if (auto global = GlobalData()) {
        global->updateMusicSignal.AddListener(this, &MainSceneManager::OnUpdateMusicEvent);
        global->recreateHorseSignal.AddListener(this, &MainSceneManager::RecreateHorse);
    }
    // Assigned and tested in one step; the member keeps the signal so that OnUnRegister removes
    // the listener from the same object.
    if ((popShowSignal = studio::MirraRoot::TryGetInstance<studio::MirraPopupShowSignal>())) {
        popShowSignal->AddListener(this, &MainSceneManager::OnPopupShow);
    }
    UiXpControl::LevelUpSignal().AddListener(this, &MainSceneManager::OnLevelUp);
    m_LevelUpListening = true;
    StartCoroutine(PrepareStartGame(), "PrepareStartGame");
    // The previous setting is saved before multi-touch goes off, and PlayEnd restores it. Swapping
    // these two lines would save false and leave the next scene without multi-touch.
    recordTouch = engine::Input::multiTouchEnabled();
    engine::Input::set_multiTouchEnabled(false);
}

void MainSceneManager::AddListeners() {
    GameGenericSceneBase::AddListeners();
    // Subscribes only while no signal is held, so a repeated call does not add UpdateRoleDress
    // twice. OnUnRegister resets the pointer, which lets a later registration subscribe again.
    if (!updateRoleSingal && (updateRoleSingal = studio::MirraRoot::TryGetInstance<FCUpdateRoleSingal>())) {
        updateRoleSingal->AddListener(this, &MainSceneManager::UpdateRoleDress);
    }
}

// Takes back what PrepareStartGame allowed: automatic popups, the level-up popup and the energy
// pack popup. They go off first, so none of them is invited to open while the scene is being left.
void MainSceneManager::PlayEnd() {
    enableAutoPopup = false;
    if (UiXpControl* xp = UiXpControl::instance()) {
        xp->set_canShowLvPop(false);
    }
    if (UiEnergyControl* energy = UiEnergyControl::instance()) {
        energy->canShowPackPopup = false;
    }
    if (online::GameGLDtoCDP* snapshot = online::GameGLDtoCDP::Instance()) {
        snapshot->SaveData();
    }
    engine::Input::set_multiTouchEnabled(recordTouch);
    GameGenericSceneBase::PlayEnd();
}

void MainSceneManager::OnUnRegister() {
    if (baseSoundManager) {
        baseSoundManager->StopSoundLayer(fw::SoundLayer::Main);
    }
    m_MapSubscriptions.clear();
    RemoveTouchListeners();
    if (m_LevelUpListening) {
        UiXpControl::LevelUpSignal().RemoveListener(this, &MainSceneManager::OnLevelUp);
        m_LevelUpListening = false;
    }
    // The building manager may already be gone when the scene is torn down with the world.
    if (BuildingStateManager* buildings = m_WorkSignalOwner.get(); buildings != nullptr && m_WorkListener != 0) {
        buildings->BuildingMiniGameStateChageSignal.RemoveListener(m_WorkListener);
    }
    // Reset even when the owner is gone, because PrepareStartGame subscribes only while this is 0.
    m_WorkListener = 0;
    if (auto global = GlobalData()) {
        global->updateMusicSignal.RemoveListener(this, &MainSceneManager::OnUpdateMusicEvent);
        global->recreateHorseSignal.RemoveListener(this, &MainSceneManager::RecreateHorse);
    }
    if (popShowSignal) {
        popShowSignal->RemoveListener(this, &MainSceneManager::OnPopupShow);
    }
    if (updateRoleSingal) {
        updateRoleSingal->RemoveListener(this, &MainSceneManager::UpdateRoleDress);
        updateRoleSingal.reset();
    }
    GameGenericSceneBase::OnUnRegister();
}

void MainSceneManager::OnDestroy() {
    // Stops the cloud flow and clears its lock before the base class tears the scene down.
    StopLaunchingFlow();
    GameGenericSceneBase::OnDestroy();
}

// --- Start-up routines ---

void MainSceneManager::Update() {
    UpdateRolePose();
    UpdateCameraLerp(engine::Time::deltaTime());
    UpdatePopupQueue();
    // The mission bar steps aside while the XP bar's coming-soon tip shows.
    if (const UiXpControl* xp = UiXpControl::instance()) {
        if (engine::Transform* missions = missionUiParent.get()) {
            engine::Vector3 pos = missions->localPosition();
            // Written each frame, so the bar returns to 0 by itself when the tip ends. Another
            // writer of this y value would be overwritten on the next Update.
            pos.y = xp->showComSoonTip ? -20.0f : 0.0f;
            missions->set_localPosition(pos);
        }
    }
}

void MainSceneManager::AddTouchListeners() {
    engine::EventTrigger* area = touchArea.get();
    // A held m_TouchOwner means the listeners are already in place, so a second call adds nothing.
    if (area == nullptr || m_TouchOwner) {
        return;
    }
    m_TouchOwner = touchArea;
    engine::Ref<MainSceneManager> self(this);
    // The cast yields null for event data that is not a pointer event, and the listeners below
    // then ignore the event.
    auto pointer = [](engine::BaseEventData* data) { return dynamic_cast<engine::PointerEventData*>(data); };
    // Builds one listener per drag phase: 0 for begin, 1 for move, 2 for end. ProcessDragScreen
    // tells them apart by this number.
    auto drag = [self, pointer](int phase) {
        return [self, pointer, phase](engine::BaseEventData* data) {
            MainSceneManager* map = self.get();
            if (engine::PointerEventData* p = pointer(data); map != nullptr && p != nullptr) {
                map->ProcessDragScreen(phase, *p);
            }
        };
    };
    const std::pair<engine::EventTriggerType, engine::EventTrigger::TriggerEvent::Listener> entries[] = {
        {engine::EventTriggerType::BeginDrag, drag(0)},
        {engine::EventTriggerType::Drag, drag(1)},
        {engine::EventTriggerType::EndDrag, drag(2)},
        {engine::EventTriggerType::PointerClick,
         [self, pointer](engine::BaseEventData* data) {
             MainSceneManager* map = self.get();
             if (engine::PointerEventData* p = pointer(data); map != nullptr && p != nullptr) {
                 map->ProcessClickScreen(*p);
             }
         }},
    };
    for (const auto& [type, listener] : entries) {
        // The size before adding is the index the new trigger takes, provided AddListener appends
        // one entry. On an area that already has two triggers, the four here are noted as 2, 3, 4
        // and 5. Noting the size after the call would be off by one.
        m_TouchEntries.emplace_back(area->triggers().size(), static_cast<int>(type));
        area->AddListener(type, listener);
    }
}

void MainSceneManager::RemoveTouchListeners() {
    engine::EventTrigger* area = m_TouchOwner.get();
    if (area != nullptr) {
        std::vector<engine::EventTrigger::Entry>& triggers = area->triggers();
        // Highest index first, so the lower ones stay where they were added.
        for (auto it = m_TouchEntries.rbegin(); it != m_TouchEntries.rend(); ++it) {
            const auto [index, type] = *it;
            // The index must still exist and carry the noted type. If the list was changed in
            // between, a mismatching entry is left alone instead of removing another owner's
            // trigger.
            if (index < triggers.size() && static_cast<int>(triggers[index].eventID) == type) {
                triggers.erase(triggers.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
    }
    // Cleared even when the touch area is gone, so that AddTouchListeners can start afresh.
    m_TouchEntries.clear();
    m_TouchOwner = {};
}

// Opens at most one offer and returns its popup name, or an empty string when nothing was opened.
// Steps -1, 1 and 2 lead to the starter pack and step 5 to the special offer; other steps show
// nothing.
std::string MainSceneManager::ShowSpecialOfferByStep() {
    if (!recordStateModel || HasShowingPopup()) {
        return {};
    }
    // The flags live outside the controller, so coming back to the map finds them still set. They
    // are separate: a starter pack shown at step 1 does not stop the special offer if step 5 is
    // reached later in the same process.
    AutoOfferShown& shown = studio::detail::World<AutoOfferShown>();
    const int step = recordStateModel->GetInt(kOfferStepKey);
    if ((step == -1 || step == 1 || step == 2) && !shown.starterPack) {
        shown.starterPack = true;
        SpecialOfferControl::ShowStarterPackPopup("Starter pack", "auto_popUp", "Starter pack",
                                                  "Starter pack");
        return "StarterPackPopup";
    }
    if (step == 5 && !shown.specialOffer) {
        shown.specialOffer = true;
        SpecialOfferControl::ShowSpecialOfferPopup("Special offer", "auto_popUp", "Special offer",
                                                   "Special offer");
        return "SpecialOfferPopup";
    }
    return {};
}

void MainSceneManager::ShowFestivalPopups() {
    if (online::FestivalControl* festivals = MirraRootData::FestivalControl()) {
        festivals->ForceCheck();
    }
}

// The start-up runs as one routine whose order matters: assets, roles, cloud sync, first-time
// guide, touch input, then whatever may open popups. Each wait can span many frames, so pointers
// to scene objects are fetched again after it.
engine::Routine MainSceneManager::PrepareStartGame() {
    platform::HelpShiftService::Instance()->Initialize();
    LaunchStartupFlow();
    engine::WaitUntil wait6{[] {
        const GameAssetsControl* assets = GameAssetsControl::Instance();
        // A missing asset control counts as ready; otherwise the start-up would wait here without
        // end.
        return assets == nullptr || assets->assetBundleAllReady();
    }};
    co_yield std::move(wait6);
    // The pose timer waits while the map is set up.
    roleAnimTime = engine::Time::time() + 100000000.0f;
    CreateRole();
    PickGirlPose();
    if (buildingManager) {
        // Read from the building manager, so a girl or horse at work in a building does not count
        // as available on the map. CheckFTUE may still switch both off for early flow steps.
        girlEnable = buildingManager->GetGirlIsIdle();
        horseEnable = buildingManager->GetHorseIsIdle();
    }
    if (engine::GameObject* rail = handrailModel.get()) {
        rail->transform()->set_localPosition(engine::Vector3(-0.53f, 0.5f, 3.321f));
        rail->transform()->set_localEulerAngles(engine::Vector3(0.0f, 54.2f, 0.0f));
        rail->transform()->set_localScale(engine::Vector3(1.0f, 1.0f, 0.8538514f));
    }
    for (MainSceneBuildingTag* tag : engine::Object::FindObjectsOfType<MainSceneBuildingTag>(true)) {
        // The search includes inactive tags. try_emplace keeps the first tag found for a building
        // type and ignores later duplicates.
        allBuildingTags.try_emplace(tag->buildingType, engine::Ref<MainSceneBuildingTag>(tag));
    }
    if (recordStateModel && recordStateModel->needResetProgress() != 0) {
        if (ComPopupManager* popups = ComPopupManager::Instance()) {
            engine::Ref<ComPopupBase> reset(popups->ShowPopupWithBase("ComSetLevelPopup", PrePopHideType::HideAll));
            // If the popup failed to open or has been destroyed, the Ref is null and the wait ends
            // at once.
            engine::WaitWhile wait7{[reset] { return reset.get() != nullptr && !reset->isClosed(); }};
            co_yield std::move(wait7);
        }
    }
    engine::Routine step1 = WaitForSyncCheck();
    co_yield std::move(step1);
    engine::WaitWhile wait8{[this] { return HasShowingPopup(); }};
    co_yield std::move(wait8);
    if (online::GameGLDtoCDP* snapshot = online::GameGLDtoCDP::Instance()) {
        // Saved after the sync window and its popups have passed, so the snapshot reflects the
        // state they leave behind.
        snapshot->SaveData();
    }
    // Paired with ReleaseProcessLock further down. An added early return between the two would
    // skip the release.
    RetainProcessLock();
    // The flag is cleared only when the debug panel is enabled; with the panel disabled it stays
    // pending.
    if (shouldShowDebugPop() && studio::CommonDebugData::IsDebugPanelEnabled()) {
        shouldShowDebugPop() = false;
        if (ComPopupManager* popups = ComPopupManager::Instance()) {
            popups->ShowPopupWithBase("ComDebugPopup", PrePopHideType::HideAll);
        }
    }
    // A coupon that arrived before the map is shown now; the start-up waits for its reward or tip.
    if (online::GameTopRewardManager* rewards = online::GameTopRewardManager::Instance()) {
        rewards->ShowCachedCoupon();
        // The manager is looked up at each poll, and the wait ends if it has gone, so a lost
        // manager cannot stall the start-up.
        engine::WaitWhile wait10{[] {
            const online::GameTopRewardManager* top = online::GameTopRewardManager::Instance();
            return top != nullptr && top->InShowing();
        }};
        co_yield std::move(wait10);
    }
    online::PageInfoHandler::ShowPageCache();
    if (showFashionContest) {
        showFashionContest = false;
        // The list the player left for the contest, shown without its opening animation.
        online::BaaSSaveBridge::CheckBaaSServiceThenRun([] {
            if (MapFashionContestPopup* popup = MapFashionContestControl::ShowFashionContestPopup(true)) {
                popup->SetForceShow();
            }
        });
        if (auto global = GlobalData()) {
            // The list is already being opened above, so a queued copy is dropped to keep
            // UpdatePopupQueue from opening it again.
            global->RemovePopupFromDic("MapFashionContestPopup");
        }
    }
    engine::Routine step2 = CheckFTUE();
    co_yield std::move(step2);
    if (engine::Transform* rig = CameraRig()) {
        engine::GameObject* collider = engine::GameObject::Create("CameraCollider");
        engine::Vector3 ground = rig->position();
        // The collider takes the rig's x and z at this moment but stands at height 0. It is not
        // parented to the rig here, so it marks the starting place.
        ground.y = 0.0f;
        collider->transform()->set_position(ground);
        auto* capsule = collider->AddComponent<engine::CapsuleCollider>();
        capsule->set_radius(3.0f);
        capsule->set_height(10.0f);
    }
    // Added after the guide has finished, so drags and taps on the map have no effect until then.
    AddTouchListeners();
    RoleAiBehavior* horse = horseBehavior.get();
    if (horse != nullptr) {
        m_MapSubscriptions.push_back(horse->stateStartEvent.SubscribeScoped(
            [this](RoleAiBehavior::Status status) { OnAiStateStartEvent(static_cast<int>(status)); }));
    }
    m_MapSubscriptions.push_back(MainSceneBuildingTag::enterSceneEvent().SubscribeScoped(
        [this](BuildingType type) { OnEnterSceneEvent(type); }));
    // 0 means not subscribed yet. The owner is stored beside the id because OnUnRegister needs
    // both to remove the listener.
    if (buildingManager && m_WorkListener == 0) {
        m_WorkSignalOwner = engine::Ref<BuildingStateManager>(buildingManager.get());
        m_WorkListener = buildingManager->BuildingMiniGameStateChageSignal.AddListener(
            this, &MainSceneManager::OnBuildingWorkStateChange);
    }
    InitRoleModels();
    enableLerp = true;
    camLerpSpeed = camDragSpeed;
    engine::Routine step3 = ReleaseProcessLock();
    co_yield std::move(step3);
    co_yield engine::WaitForSeconds{0.5f};
    if (UiEnergyControl* energy = UiEnergyControl::instance()) {
        energy->canShowPackPopup = true;
    }
    if (UiXpControl* xp = UiXpControl::instance()) {
        xp->set_canShowLvPop(true);
    }
    co_yield engine::WaitForSeconds{0.1f};
    // The story, the start focus and the offers below want a clear screen, so open popups and the
    // XP effect have to finish first.
    engine::WaitWhile wait11{[this] {
        const UiXpControl* xp = UiXpControl::instance();
        return HasShowingPopup() || (xp != nullptr && xp->isShowingEffect());
    }};
    co_yield std::move(wait11);
    StartCoroutine(WaitForStory());
    // Fetched again: the horse may have been destroyed during the waits since the pointer was
    // first read.
    if ((horse = horseBehavior.get()) != nullptr) {
        horse->SetBehaviorStatus(RoleAiBehavior::Status::Idle);
    }
    roleAnimTime = engine::Time::time() + static_cast<float>(engine::Random::Range(4, 7));
    CheckAllDailyMissonComplete();
    // The focus comes before the offer because it may open a popup of its own, in which case
    // ShowSpecialOfferByStep sees it and stays quiet.
    ApplyStartFocus();
    ShowSpecialOfferByStep();
    // The same limit as in CheckFTUE. At step 12 the queue still lets only forced entries through;
    // from 13 on the automatic ones may open as well.
    if (recordStateModel && recordStateModel->FlowStep() > 12) {
        enableAutoPopup = true;
        ShowFestivalPopups();
    }
    DressageRankControl::Current().CheckSeasonReward();
    if (recordStateModel && recordStateModel->ShowWhatsNew()) {
        ShowWhatsNewPopup();
    }
    platform::CustomEventRecordUtil::RecordMainSceneStartedEvent();
    engine::Routine step4 = PlayCampaignMessage();
    co_yield std::move(step4);
}

// Applies one focus, by priority: a forced building, then a stored mission with its task, then a
// plain building. The last two are cleared at the end whichever branch ran, so they do not carry
// over to the next start.
void MainSceneManager::ApplyStartFocus() {
    auto global = GlobalData();
    if (!global) {
        return;
    }
    // With a popup on screen the forced building is passed over but not cleared, so it stays for a
    // later start while the lower priorities get their turn.
    if (global->NeedForceBuild != BuildingType::None && !HasShowingPopup()) {
        const BuildingType forced = global->NeedForceBuild;
        // Cleared before the events go out, so a listener that reads it no longer finds a building
        // waiting.
        global->NeedForceBuild = BuildingType::None;
        OnCenterCameraEvent(forced);
        if (global->TipIndex == 1) {
            GameBuildingShopControl::showPanelAc().Invoke(forced, true);
        } else {
            MainSceneBuildingTag::showUiEvent().Invoke(forced, true);
        }
    } else if (global->curMission && global->curTask) {
        // Copies: the routing may store a new pair before this one is cleared.
        const MissionData mission = *global->curMission;
        const TaskData task = *global->curTask;
        ComMissionPopup::ProcessGoBtn(mission, task);
    } else if (global->curBuildingType != BuildingType::None) {
        OnCenterCameraEvent(global->curBuildingType);
    }
    global->curMission.reset();
    global->curTask.reset();
    global->curBuildingType = BuildingType::None;
}

engine::Routine MainSceneManager::CheckFTUE() {
    // Touch stays held for the whole guide, across its waits, and is released as the last step,
    // after the shield has been switched off. An early return would have to undo the shield as
    // well.
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    if (engine::GameObject* shield = shieldCanvas.get()) {
        shield->SetActive(true);
    }
    const int step = recordStateModel ? recordStateModel->FlowStep() : 0;
    // A missing record gives step 0 and so counts as a new player. Up to step 5 both roles are
    // switched off, overriding the idle flags PrepareStartGame read from the building manager.
    if (step <= 5) {
        girlEnable = false;
        horseEnable = false;
    }
    ShowHudByFlowStep(step);
    if (step <= 12) {
        engine::Routine step5 = ProcessFtue(step);
        co_yield std::move(step5);
    }
    roleAnimTime = engine::Time::time() + static_cast<float>(engine::Random::Range(2, 6));
    if (engine::GameObject* shield = shieldCanvas.get()) {
        shield->SetActive(false);
    }
    hold.Release();
}

void MainSceneManager::ShowHudByFlowStep(int step) {
    // The HUD keeps its full layout at every step of the first-time flow for now: one hook per step.
    (void)step;
}

engine::Routine MainSceneManager::ProcessFtue(int index) {
    // The first-time flow's steps have no map work of their own yet: one hook per step.
    (void)index;
    co_return;
}

engine::Routine MainSceneManager::ProcessIntroMusic() {
    co_yield engine::WaitForSeconds{10.55f};
    studio::MirraAudio::PlaySound(introBgsLoop, true);
    // Counts from the start of the loop, so the music sets in 11.05 seconds after the routine
    // began.
    co_yield engine::WaitForSeconds{0.5f};
    studio::MirraAudio::PlayBgMusic(intro2Bgm);
}

// True when there is at least one mission of type 1 and each of those is at Claim. Statuses Claim,
// Claim and something else give false, and so does a list without such missions, which would
// otherwise pass as "all done".
bool MainSceneManager::AllDailyMissionsClaimable() const {
    if (!recordStateModel) {
        return false;
    }
    bool anyDaily = false;
    for (const MissionData& mission : recordStateModel->missionDatas()) {
        if (mission.typeIndex != 1) {
            continue;
        }
        anyDaily = true;
        if (mission.status != MissionStatus::Claim) {
            return false;
        }
    }
    return anyDaily;
}

// The missions are taken by value because the routine outlives the call that started it; a
// reference to the caller's vector could dangle after the first wait.
engine::Routine MainSceneManager::WaitToOpenMissionPop(std::vector<MissionData> missions) {
    engine::WaitWhile wait9{[] {
        const UiXpControl* xp = UiXpControl::instance();
        return xp != nullptr && xp->isShowingEffect();
    }};
    co_yield std::move(wait9);
    // The record needs no null test of its own here: AllDailyMissionsClaimable returns false
    // without one, and && then skips the GetBool call.
    if (AllDailyMissionsClaimable() && !recordStateModel->GetBool(kDailyDialogShownKey)) {
        if (!CanShowDirectlyDialog_35()) {
            engine::WaitWhile popupsClose{[this] { return HasShowingPopup(); }};
            co_yield std::move(popupsClose);
            if (UiMissionControl* control = UiMissionControl::instance();
                control != nullptr && control->curMissionPopup() == nullptr) {
                control->ShowMissionPopup();
            }
            co_yield engine::WaitForEndOfFrame{};
        }
        // Marked as shown only if the dialog really opened, so a failed attempt leaves it due at
        // the next check. SaveState follows at once to store the mark.
        if (ComDialogPopup::ShowDialog(kDailyDialogName) != nullptr) {
            const fw::LooseCommit shown("the daily dialog is marked shown; it pays nothing");
            recordStateModel->SetData(kDailyDialogShownKey, true);
            recordStateModel->SaveState();
        }
    }

    // The clusters the claimable missions close, as the record lists them finished.
    std::vector<std::string> finishedClusters;
    if (recordStateModel) {
        const std::vector<std::string>& finished = recordStateModel->finishedStoryList();
        for (const MissionData& mission : missions) {
            // A cluster is taken when the record lists it as finished and it has not been
            // collected yet, so two missions of the same cluster add it once.
            if (std::find(finished.begin(), finished.end(), mission.cluster) != finished.end() &&
                std::find(finishedClusters.begin(), finishedClusters.end(), mission.cluster) ==
                    finishedClusters.end()) {
                finishedClusters.push_back(mission.cluster);
            }
        }
    }
    if (std::find(finishedClusters.begin(), finishedClusters.end(), "NC1") != finishedClusters.end()) {
        if (ComPopupManager* popups = ComPopupManager::Instance()) {
            popups->ShowPopupWithBase(kWashTipPopup, PrePopHideType::HideAll);
        }
        // Through the tags' event, as a tapped tag asks, so every listener follows the focus.
        MainSceneBuildingTag::centerCameraEvent().Invoke(BuildingType::CleaningCenter);
    }

    // Looked up again after the waits above. The mission popup may already be open from the dialog
    // step, and the null test on curMissionPopup keeps it from opening twice.
    const UiMissionControl* control = UiMissionControl::instance();
    if (control != nullptr && control->curMissionPopup() == nullptr && AllDailyMissionsClaimable()) {
        UiMissionControl::instance()->ShowMissionPopup();
    }
    // Has to be reached on every path: if the flag stayed set, CheckAllDailyMissonComplete would
    // ignore later claims for as long as this controller lives.
    isWaitMissionPop = false;
}

} // namespace game
