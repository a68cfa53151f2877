// The map controller's own work: the pending-popup queue, the HUD buttons, the competition gates,
// the music and the cloud-save flows.
#include "framework/data/LooseCommit.h"
#include "game/core/DebugPopOnce.h"
#include "studio/core/debug/CommonDebugData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/competition/DressageRankControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/store/offers/SpecialOfferControl.h"
#include "game/dress/FashionContestModule.h"
#include "game/dress/MapFashionContestControl.h"
#include "game/dress/MapFashionContestPopup.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/UiMissionControl.h"
#include "online/liveops/GameTopRewardManager.h"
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
#include "game/ui/ComPopupData.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/ComDialogPopup.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/CommonLock.h"
#include "online/liveops/FestivalControl.h"
#include "online/liveops/GameBEControl.h"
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
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "framework/services/sound/SoundManager.h"
#include "studio/core/MirraTouchHold.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kMap = "MainSceneManager";
constexpr const char* kSpinWheelPopup = "SpinWheelPopup";
constexpr const char* kChristmasSaleKey = "ChristmasSalePopup";

// A missing festival control reads as "not begun", so the callers fall back to the ordinary map
// theme and leave the Christmas sale key alone.
bool FestivalBegun(online::FestivalName name) {
    online::FestivalControl* festivals = MirraRootData::FestivalControl();
    return festivals != nullptr && festivals->IsInFestival(name);
}

} // namespace

// The cleaning centre's first-time tip, shown once the first story cluster is finished: its texts and
// the close button that lets the player on to the cleaning centre the map turns to.
HF_TEMPLATE(MainSceneManager::kWashTipPopup, [] {
    auto* root = engine::GameObject::Create(MainSceneManager::kWashTipPopup);
    auto* popup = root->AddComponent<ComPopupBase>();
    PopupTemplates::AddFrame(*popup, "txt_ftue_wash_building_tip_title", "txt_ftue_wash_building_tip_content");
    PopupTemplates::AddCloseButton(*popup);
    return root;
})

bool& MainSceneManager::shouldShowDebugPop() {
    // The flag comes back by reference because PrepareStartGame clears it by assigning false
    // through this call; a returned copy would leave the debug popup pending.
    return DebugPopOnce::Pending();
}

// --- Cloud-save flows ---

void MainSceneManager::LaunchLevelUpFlow(const std::function<void()>& endAction) {
    // The busy test holds a Ref instead of `this`, in case the flow asks after the map is gone; a
    // lost map then answers "not busy".
    engine::Ref<MainSceneManager> self(this);
    online::BaaSSaveBridge::LaunchBaaSLevelUpFlow(endAction, [self] {
        const MainSceneManager* map = self.get();
        return map != nullptr && map->IsBusy();
    });
}

void MainSceneManager::CheckCloudSync() {
    const bool showing = HasShowingPopup();
    // Logged ahead of the test, so a skipped check still leaves a trace of which condition held it
    // back.
    engine::Debug::Log(base::Format("{0}->{1}: HasShowingPopup: {2}, process locking: {3}", kMap,
                                    "OnDataChangeHandler", showing ? "True" : "False",
                                    isProcessLocking ? "True" : "False"));
    // A popup on screen or a held process lock drops this check outright. Nothing is remembered
    // for later, so another attempt needs another call.
    if (showing || isProcessLocking) {
        return;
    }
    engine::Ref<MainSceneManager> self(this);
    online::BaaSSaveBridge::CheckICloudSync([self] {
        const MainSceneManager* map = self.get();
        return map != nullptr && map->IsBusy();
    });
}

// Clears the lock together with the flow, so a flow cut short does not leave later CheckCloudSync
// calls returning early. OnDestroy runs this before the base teardown.
void MainSceneManager::StopLaunchingFlow() {
    online::BaaSSaveBridge::StopLaunchingFlow();
    isProcessLocking = false;
}

engine::Routine MainSceneManager::WaitForSyncCheck() {
    const bool icloud = online::BaaSSaveBridge::HasICloudPending();
    const bool baas = online::BaaSSaveBridge::HasBaaSPending();
    engine::Debug::Log(base::Format("{0}->{1}: pending: icloud: {2}, baas: {3}, frame: {4}", kMap,
                                    "WaitForSyncCheck", icloud ? "True" : "False", baas ? "True" : "False",
                                    engine::Time::frameCount()));
    // With nothing pending the caller goes on at once. Otherwise it gets a fixed eight frames,
    // whatever the sync does in them; PrepareStartGame then waits for open popups, which covers
    // one raised in that window.
    if (!icloud && !baas) {
        co_return;
    }
    for (int i = 0; i < 8; ++i) {
        co_yield engine::WaitForEndOfFrame{};
    }
}

// --- Pending-popup queue ---

bool MainSceneManager::HasPendingPopup() const {
    auto global = GlobalData();
    if (!global) {
        return false;
    }
    // An entry is pending when it is forced, has no save key, or its stored step is still below
    // fromLimit. Unlike ChoosePopup this ignores enableAutoPopup, so an entry that is being held
    // back still counts, and PlayCampaignMessage's test stays false because of it.
    for (const auto& [id, entry] : global->prepareShowPopups) {
        if (entry.forceShow || entry.saveKey.empty() || !recordStateModel ||
            recordStateModel->GetInt(entry.saveKey) < entry.fromLimit) {
            return true;
        }
    }
    return false;
}

// Picks the first eligible entry by ascending order. The result points into prepareShowPopups, so
// it must be copied before that entry is removed. Passing markSaveKey as false looks at the queue
// without using up the entry's step.
const ComPopupData* MainSceneManager::ChoosePopup(bool markSaveKey) {
    auto global = GlobalData();
    if (!global) {
        return nullptr;
    }
    std::vector<const ComPopupData*> entries;
    for (const auto& [id, entry] : global->prepareShowPopups) {
        entries.push_back(&entry);
    }
    // The stable sort keeps entries of equal order in the dictionary's own sequence, so the choice
    // does not shift between frames.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ComPopupData* a, const ComPopupData* b) { return a->order < b->order; });
    for (const ComPopupData* entry : entries) {
        // Forced entries pass even while enableAutoPopup is off. They do not jump the sort,
        // though: with automatic popups on, an eligible entry of order 1 goes before a forced one
        // of order 5.
        if (entry->forceShow) {
            return entry;
        }
        if (!enableAutoPopup) {
            continue;
        }
        if (entry->saveKey.empty()) {
            return entry;
        }
        // The stored step limits repeats. With fromLimit 1 and toStep 1, a stored 0 passes and
        // becomes 1; the next time 1 < 1 fails and the entry is passed over. SetData stores toStep
        // itself and adds nothing, so toStep has to reach fromLimit for the popup to stop.
        if (recordStateModel && recordStateModel->GetInt(entry->saveKey) < entry->fromLimit) {
            if (markSaveKey) {
                const fw::LooseCommit shown("an automatic popup's shown step; it pays nothing");
                recordStateModel->SetData(entry->saveKey, entry->toStep);
            }
            return entry;
        }
    }
    return nullptr;
}

// Runs from Update and opens at most one popup per call. An open popup, a story check or a scene
// switch makes it return with the queue untouched, so entries wait for a later frame.
void MainSceneManager::UpdatePopupQueue() {
    auto global = GlobalData();
    ComPopupManager* popups = ComPopupManager::Instance();
    if (isCheckingStory || (popups != nullptr && popups->hasPopup()) || !global ||
        global->prepareShowPopups.empty() || studio::MirraMainController::sceneSwitchControl() != nullptr) {
        return;
    }
    const ComPopupData* chosen = ChoosePopup(true);
    if (chosen == nullptr) {
        return;
    }
    // Copied first, since removing the entry from the dictionary would leave `chosen` dangling.
    // Removal comes before opening, so an entry whose popup fails to open is not tried again every
    // frame.
    const ComPopupData entry = *chosen;
    global->RemovePopupFromDic(entry.id);
    if (entry.popupName == kSpinWheelPopup || GameWheelDataControl::IsPopupPath(entry.popupName)) {
        // The entry has already left the queue, so a nonzero spin wheel state drops the popup
        // instead of postponing it.
        if (entry.popupName == kSpinWheelPopup && recordStateModel && recordStateModel->SpinWheelState() != 0) {
            return;
        }
        // Wheel popups come from an asset bundle through a callback. It looks the manager up again
        // instead of keeping this frame's pointer, and a missing template or manager ends it
        // quietly.
        GameAssetsControl::LoadBundleAsset<engine::GameObject>(entry.popupName, [](engine::GameObject* templ) {
            ComPopupManager* manager = ComPopupManager::Instance();
            if (templ == nullptr || manager == nullptr) {
                return;
            }
            if (engine::GameObject* shown = manager->ShowPopupByPrefab(templ, PrePopHideType::HideAll)) {
                if (auto* base = shown->GetComponent<ComPopupBase>()) {
                    base->set_IsAutoOpen(true);
                }
            }
        });
        return;
    }
    // Special types have their own opener, so they skip the general path below, including its
    // set_IsAutoOpen call.
    if (!entry.specialPopupType.empty()) {
        ShowSpecialPopup(entry);
        return;
    }
    if (popups != nullptr) {
        if (ComPopupBase* shown = popups->ShowPopupWithBase(entry.popupName, entry.hideType)) {
            shown->set_IsAutoOpen(true);
        }
    }
}

void MainSceneManager::ShowSpecialPopup(const ComPopupData& entry) {
    // One special type is handled here. An entry of another type ends at this point, already taken
    // off the queue by UpdatePopupQueue.
    if (entry.specialPopupType != "MapFashionContestPopup") {
        return;
    }
    if (auto global = GlobalData()) {
        // UpdatePopupQueue removed the entry by its own id; this removes the fixed key as well, so
        // an entry queued under a different id does not lead to the contest list opening twice.
        global->RemovePopupFromDic("MapFashionContestPopup");
    }
    online::BaaSSaveBridge::CheckBaaSServiceThenRun([] { MapFashionContestControl::ShowFashionContestPopup(true); });
}

// Queues the popup instead of opening it, so it waits its turn in UpdatePopupQueue. A special
// version that needs no compensation role gets nothing; without a record model the popup is still
// queued.
void MainSceneManager::ShowWhatsNewPopup() {
    auto global = GlobalData();
    if (!global) {
        return;
    }
    if (recordStateModel && recordStateModel->IsSpecialVersion() && !recordStateModel->needCompensationRole()) {
        return;
    }
    ComPopupData entry("ComWhatsNewPopup", "ComWhatsNewPopup", "", -1);
    global->AddPopupToDic(&entry, false);
}

engine::Routine MainSceneManager::PlayCampaignMessage() {
    online::GameBEControl* be = online::GameBEControl::Instance();
    if (be == nullptr || !be->m_CampaignPopupControl) {
        co_return;
    }
    engine::Ref<MainSceneManager> self(this);
    // This shared copy lives in the routine's frame and keeps the campaign control alive while the
    // nested routine runs, even if GameBEControl lets go of its own.
    std::shared_ptr<online::GameCampaignPopupControl> campaigns = be->m_CampaignPopupControl;
    engine::Routine play = campaigns->Play([self] {
        const MainSceneManager* map = self.get();
        return map != nullptr && !map->HasShowingPopup() && !map->HasPendingPopup();
    });
    co_yield std::move(play);
}

// --- HUD, scenes and music ---

void MainSceneManager::ShowHideCompetitionUis(bool show, bool skip) {
    // Stored before the buttons move, so a second tap on the cup during the animation already
    // reverses it.
    competitionUiShowed = show;
    for (size_t i = 0; i < competitionUis.size(); ++i) {
        engine::Transform* button = competitionUis[i].get();
        if (button == nullptr) {
            continue;
        }
        // Shown buttons stack upwards by index: the first stands at 150, the second at 300.
        // Hidden, they fold together at 0.
        const float height = show ? 150.0f * static_cast<float>(i + 1) : 0.0f;
        engine::Vector3 target = button->localPosition();
        target.y = height;
        // A tween still running from the last toggle would go on writing the same position, so it
        // is stopped in the instant case too.
        tween::Tween::Kill(button);
        if (skip) {
            button->set_localPosition(target);
            continue;
        }
        // The tween reaches the button through a Ref, because the button may be destroyed before
        // the 0.25 seconds are over.
        engine::Ref<engine::Transform> ref = competitionUis[i];
        tween::Tween::To(
            [ref] { return ref ? ref->localPosition() : engine::Vector3::zero(); },
            [ref](engine::Vector3 v) {
                if (engine::Transform* t = ref.get()) {
                    t->set_localPosition(v);
                }
            },
            target, 0.25f)
            .SetTarget(button);
    }
}

// Success runs DoEnterCompetition again from the top instead of entering directly. If the horse's
// building is freed while the girl's is still busy, a second popup therefore follows, and the
// satisfaction test is applied too.
void MainSceneManager::ShowBusyPopup(BuildingStateStruct* busy, studio::MirraSceneID sceneId) {
    engine::Ref<MainSceneManager> self(this);
    ComBuildingBusyPopup::Create(std::nullopt, *busy, [self, sceneId](bool success) {
        if (MainSceneManager* map = self.get(); map != nullptr && success) {
            map->DoEnterCompetition(sceneId);
        }
    });
}

// Returns true once the scene change has been requested. False can also mean that a busy popup is
// open, whose success callback may still enter the scene later.
bool MainSceneManager::DoEnterCompetition(studio::MirraSceneID sceneId) {
    if (buildingManager) {
        BuildingStateStruct* busy = buildingManager->HorseWorkBuilding();
        if (busy == nullptr) {
            busy = buildingManager->GirlWorkBuilding();
        }
        if (busy != nullptr) {
            ShowBusyPopup(busy, sceneId);
            return false;
        }
    }
    // A satisfactionCheck that has been set replaces the manager's test entirely. With neither of
    // the two present, entry is not limited by satisfaction.
    if (satisfactionCheck) {
        if (!satisfactionCheck(sceneId)) {
            return false;
        }
    } else if (SatisfactionManager* satisfaction = SatisfactionManager::Instance();
               satisfaction != nullptr && !satisfaction->DoCheckEnough(sceneId)) {
        return false;
    }
    studio::MirraMainController::EnterScene(sceneId);
    return true;
}

void MainSceneManager::OnButtonClickWithButtonName(const std::string& buttonName) {
    ComPopupManager* popups = ComPopupManager::Instance();
    if (buttonName == "CupBtn") {
        ShowHideCompetitionUis(!competitionUiShowed, false);
    } else if (buttonName == "CupBtn_com") {
        DoEnterCompetition(studio::MirraSceneID::Competition);
    } else if (buttonName == "CupBtn_du") {
        // A missing lock counts as unlocked, so the button then tries to enter the dressage scene.
        if (CommonLock* lock = dressageLock.get(); lock != nullptr && lock->isLock) {
            lock->ShakeLock();
        } else {
            DoEnterCompetition(studio::MirraSceneID::Dressage);
        }
    } else if (buttonName == "StoreBtn") {
        if (popups != nullptr) {
            popups->ShowPopupWithBase("GameStorePopup", PrePopHideType::HideAll);
        }
        // The sale key has three states: absent, false once the sale popup has been closed during
        // the festival, and true after the store was opened from here. The HasKey test keeps a
        // store visit from marking a sale the player has not seen.
        if (recordStateModel && FestivalBegun(online::FestivalName::ChristmasOutfit) &&
            recordStateModel->HasKey(kChristmasSaleKey) && !recordStateModel->GetBool(kChristmasSaleKey)) {
            recordStateModel->SetData(kChristmasSaleKey, true);
        }
    } else if (buttonName == "SettingBtn" || buttonName == "OffcialLock") {
        if (popups != nullptr) {
            popups->ShowPopupWithBase(buttonName == "SettingBtn" ? "GameSettingPopup" : "OffcialLockPopup",
                                      PrePopHideType::HideAll);
        }
    } else if (buttonName == "PhotoBtn") {
        // Consumed: the photo button has no action on the map.
    } else if (buttonName == "DebugBtn") {
        if (popups != nullptr && studio::CommonDebugData::IsDebugPanelEnabled()) {
            popups->ShowPopupWithBase("ComDebugPopup", PrePopHideType::HideAll);
        }
    } else {
        GameGenericSceneBase::OnButtonClickWithButtonName(buttonName);
    }
}

void MainSceneManager::InitDressageLock() {
    CommonLock* lock = dressageLock.get();
    if (lock == nullptr) {
        return;
    }
    // A missing record counts as level 0. The comparison is strict: with an unlock level of 5,
    // level 4 is locked and level 5 is open.
    const int level = recordStateModel ? recordStateModel->level() : 0;
    lock->SetLock(dressageUnlockLevel, level < dressageUnlockLevel);
}

void MainSceneManager::OnLevelUp(int level) {
    (void)level;
    // The level passed in is unused. The lock reads the record, which must therefore hold the new
    // level before the signal fires.
    InitDressageLock();
}

void MainSceneManager::OnEnterSceneEvent(BuildingType type) {
    if (type == BuildingType::Competition) {
        DoEnterCompetition(studio::MirraSceneID::Competition);
    }
}

void MainSceneManager::UpdateBgMusic(bool ignoreFlowStep) {
    const int step = recordStateModel ? recordStateModel->FlowStep() : 0;
    // Before flow step 1 the map leaves the music alone unless the caller overrides the gate.
    if (step <= 0 && !ignoreFlowStep) {
        return;
    }
    const std::string pick =
        FestivalBegun(online::FestivalName::ChristmasBgMusic) ? "horse_map_christmas_theme" : "horse_map_music";
    // Asking for the track already noted does nothing, so repeated calls do not restart it.
    // OnUpdateMusicEvent clears curBgMusic to get past this test.
    if (pick == curBgMusic) {
        return;
    }
    studio::MirraAudio::StopBgMusic();
    studio::MirraAudio::PlayBgMusic(pick);
    if (baseSoundManager) {
        baseSoundManager->PlaySound({"horse_map_music_ambiance"}, fw::SoundLayer::Music, true);
    }
    curBgMusic = pick;
}

void MainSceneManager::OnFestivalSateChange(const std::string& festival, int from, int to) {
    (void)from;
    (void)to;
    // The two states are unused because UpdateBgMusic asks the festival control afresh, which
    // covers both the beginning and the end of the festival.
    if (festival == online::FestivalNameText(online::FestivalName::ChristmasBgMusic)) {
        UpdateBgMusic(false);
    }
}

void MainSceneManager::OnUpdateMusicEvent(bool force) {
    if (force) {
        curBgMusic.clear();
    }
    UpdateBgMusic(false);
}

void MainSceneManager::initCharacter() {
    GameGenericSceneBase::initCharacter();
    if (!recordStateModel || recordStateModel->FlowStep() < 1) {
        studio::MirraAudio::StopBgMusic();
        return;
    }
    UpdateBgMusic(false);
}

void MainSceneManager::initUI() {
    GameGenericSceneBase::initUI();
    InitDressageLock();
}

void MainSceneManager::OnPopupShow(const std::string& popupKey) {
    if (popupKey != "ComDialogPopup") {
        return;
    }
    if (engine::GameObject* girl = girl0Controler.get(); girl != nullptr && girlEnable) {
        engine::Vector3 pos = girl->transform()->position();
        // Sinks the girl below the map while the dialog is up. OnPopupClose sets y back to 0, not
        // to a saved height, so she is expected to stand at 0.
        pos.y = -10.0f;
        girl->transform()->set_position(pos);
    }
}

void MainSceneManager::OnPopupClose(const std::string& popupKey) {
    if (popupKey == "ComDialogPopup") {
        if (engine::GameObject* girl = girl0Controler.get(); girl != nullptr && girlEnable) {
            engine::Vector3 pos = girl->transform()->position();
            pos.y = 0.0f;
            girl->transform()->set_position(pos);
        }
    } else if (popupKey == "LevelUpPopup") {
        engine::Ref<MainSceneManager> self(this);
        LaunchLevelUpFlow([self] {
            if (MainSceneManager* map = self.get()) {
                map->OnNaMissionAllFinished();
            }
        });
    } else if (popupKey == kChristmasSaleKey) {
        if (recordStateModel && FestivalBegun(online::FestivalName::ChristmasOutfit) &&
            !recordStateModel->HasKey(kChristmasSaleKey)) {
            recordStateModel->SetData(kChristmasSaleKey, false);
        }
    } else {
        GameGenericSceneBase::OnPopupClose(popupKey);
    }
}

void MainSceneManager::CheckAllDailyMissonComplete(const std::vector<MissionData>& missions) {
    // One waiting routine at a time: a call made during the wait is ignored together with its
    // missions. WaitToOpenMissionPop clears the flag as its last step.
    if (isWaitMissionPop) {
        return;
    }
    isWaitMissionPop = true;
    StartCoroutine(WaitToOpenMissionPop(missions));
}

bool MainSceneManager::CanShowDirectlyDialog_35() const {
    online::GameBEControl* be = online::GameBEControl::Instance();
    if (be != nullptr && be->m_CampaignPopupControl && be->m_CampaignPopupControl->InShowing()) {
        return false;
    }
    const UiMissionControl* missions = UiMissionControl::instance();
    ComPopupManager* popups = ComPopupManager::Instance();
    if (missions != nullptr && popups != nullptr) {
        if (const ComMissionPopup* current = missions->curMissionPopup()) {
            const std::vector<ComPopupBase*> open = popups->existPopupList();
            // The mission popup has to be the last in the list; with another popup after it, this
            // shortcut does not apply. The empty test must come first, as back() on an empty
            // vector is undefined.
            if (!open.empty() && open.back() == current) {
                return true;
            }
        }
    }
    return HasShowingPopup();
}

} // namespace game
