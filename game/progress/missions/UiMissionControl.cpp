/*
 * Runs the mission button and turns play reports into mission progress. A report becomes a
 * temporary TaskData, TryToCompleteMission logs it and tries it through a MissionProgress built
 * over the game record for that one call, and Announce raises the events for what came of it.
 * Start loads the story clusters, then repeats CheckHasClaimMission, which makes the offers first
 * and scans for claims after them. The scan's results stay in fields of the control, and the claim
 * tip follows them. Without a record Progress() is empty, and the calls that need it fall back to
 * null, zero or nothing.
 */
#include "game/progress/missions/UiMissionControl.h"

#include "framework/data/LooseCommit.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/LandDataManager.h"
#include "game/progress/missions/ComMissionPopup.h"
#include "game/progress/missions/MissionTableReader.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
// The event sits beside the slot and not in the control, so a listener can subscribe before a
// control awakes and stays subscribed after one is destroyed.
struct MissionControlInstance {
    engine::Ref<UiMissionControl> control;
    base::Event<const std::vector<MissionData>&> haveNewClaim;
};
engine::Ref<UiMissionControl>& Slot() {
    return studio::detail::World<MissionControlInstance>().control;
}
} // namespace

base::Event<const std::vector<MissionData>&>& UiMissionControl::haveNewClaimEvent() {
    return studio::detail::World<MissionControlInstance>().haveNewClaim;
}

// A control marked for destruction stays in the slot until its OnDestroy runs, so it is filtered
// out here and callers get null in between.
UiMissionControl* UiMissionControl::instance() {
    UiMissionControl* control = Slot().get();
    return control != nullptr && !control->IsDestroyPending() ? control : nullptr;
}

void UiMissionControl::Awake() {
    // The record's mission repair reads the tables through the same rules.
    MissionTableReader::RegisterWithRecord();
    // Fills the hook only when it is unset, so one given before Awake is kept. The manager is
    // looked up at every call, and without one no crop counts as unlocked.
    if (!offerWorld.unlockedPlants) {
        offerWorld.unlockedPlants = [] {
            auto land = studio::MirraRoot::TryGetInstance<LandDataManager>();
            return land ? land->UnLockPlant() : std::vector<std::string>{};
        };
    }
    // instance() is also null while the slot holds a control that is about to go, so a new control
    // can take over in that window.
    if (instance() == nullptr) {
        Slot() = engine::Ref<UiMissionControl>(this);
    } else if (instance() != this) {
        engine::Object::Destroy(this);
    }
}

void UiMissionControl::Start() {
    if (engine::GameObject* light = lightUi.get()) {
        // The light is switched by its scale, while SetUiStatus switches its active state. The two
        // stay independent, so showing the button again does not light up a glow that was off.
        light->transform()->set_localScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    if (recordStateModel && recordStateModel->GetBool(haveNewMissionKey)) {
        if (engine::GameObject* tip = claimTip.get()) {
            tip->SetActive(true);
        }
        SetLightStatus(true);
    }
    // Has to come before the first check: TryToAddGenericMissions gives up while naLevelClusterDic
    // is empty. If the table cannot be read, the map stays empty and no generic mission is
    // offered.
    if (const auto rows = MissionTableReader::ReadTableOrLoaded(GameGLDDefine::GLD_NAME_NaMission)) {
        naLevelClusterDic = MissionTableReader::ClustersByLevel(*rows);
    }
    CheckHasClaimMission();
    CheckNaAllCanClaim();
    InvokeRepeating([this] { CheckHasClaimMission(); }, 1.0f, 1.0f);
}

void UiMissionControl::OnDestroy() {
    // A duplicate that destroyed itself, or a control already replaced, does not own the slot and
    // must not empty it for the one that does.
    if (Slot().get() == this) {
        Slot() = {};
    }
}

void UiMissionControl::SetUiStatus(bool pActive) {
    if (engine::GameObject* button = uiParent.get()) {
        button->SetActive(pActive);
    }
    if (engine::GameObject* light = lightUi.get()) {
        light->SetActive(pActive);
    }
}

void UiMissionControl::ClickMissionBtn() {
    SetLightStatus(false);
    // The flag has to be cleared before the scan below, which keeps the claim tip up as long as it
    // is set. After that claimNum alone decides.
    if (recordStateModel) {
        const fw::LooseCommit seen("the missions' new mark is seen; it pays nothing");
        recordStateModel->SetData(haveNewMissionKey, false);
    }
    ForceCheckHasClaim();
    ShowMissionPopup();
}

void UiMissionControl::ShowMissionPopup() {
    ComMissionPopup* popup = ComPopupManager::ShowPopupOf<ComMissionPopup>(
        ComMissionPopup::kTemplatePath, PrePopHideType::HideAll, "UiMissionControl->ShowMissionPopup");
    // Stored before the null test, so a failed opening also drops the reference to an earlier
    // popup.
    m_CurMissionPopup = engine::Ref<ComMissionPopup>(popup);
    if (popup == nullptr) {
        return;
    }
    // The handler holds a Ref and not the bare pointer, because the popup may close after the
    // control is gone. The check runs before the reference is cleared, so curMissionPopup() can
    // still name the closing popup during it.
    engine::Ref<UiMissionControl> self(this);
    popup->onWillClose.Subscribe([self](ComPopupBase*) {
        if (UiMissionControl* control = self.get()) {
            control->CheckHasClaimMission();
            control->m_CurMissionPopup = {};
        }
    });
}

void UiMissionControl::SetLightStatus(bool pActive) {
    if (engine::GameObject* light = lightUi.get()) {
        const float scale = pActive ? 1.0f : 0.0f;
        light->transform()->set_localScale(engine::Vector3(scale, scale, scale));
    }
    if (engine::GameObject* tip = claimTip.get(); tip != nullptr && !pActive) {
        tip->transform()->set_localScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
}

void UiMissionControl::SetHaveNewMission() {
    if (recordStateModel) {
        recordStateModel->SetData(haveNewMissionKey, true);
    }
    if (engine::GameObject* tip = claimTip.get()) {
        tip->SetActive(true);
    }
    SetLightStatus(true);
    ShakeUi();
    // The sound waits until the flow is completed; the tip, light and shake above do not.
    if (recordStateModel && recordStateModel->FlowCompleted()) {
        studio::MirraAudio::PlaySound("ready_task");
    }
}

void UiMissionControl::ShakeUi() {
    shakeTime = 0;
}

// Calls DailyCheck directly, so the timer does not count in dailyMissionRequests. Offers come
// before the scan, so missions just added are scanned in the same pass. An open popup holds back
// the scan and the generic offers but not the daily check.
void UiMissionControl::CheckHasClaimMission() {
    DailyCheck(1);
    TryToAddGenericMissions(false);
    ComPopupManager* popups = ComPopupManager::Instance();
    if (popups == nullptr || !popups->hasPopup()) {
        ForceCheckHasClaim();
    }
}

ComMissionPopup* UiMissionControl::curMissionPopup() const {
    ComMissionPopup* popup = m_CurMissionPopup.get();
    return popup != nullptr && !popup->IsDestroyPending() ? popup : nullptr;
}

void UiMissionControl::CompleteSceneActivityMission(MissionType pMission, ActivityType pActivity, int pLv) {
    TaskData task;
    task.missionType = pMission;
    task.activity = pActivity;
    // skillPoint carries the reported level here and in CompleteBuildingMission.
    task.skillPoint = pLv;
    TryToCompleteMission(task);
}

void UiMissionControl::CompleteBuildingMission(MissionType pMission, BuildingType pBuilding, int pLv) {
    TaskData task;
    task.missionType = pMission;
    task.buildingType = pBuilding;
    task.skillPoint = pLv;
    TryToCompleteMission(task);
}

void UiMissionControl::CompleteWaterPumpMission(MissionType pMission, int pAddNum) {
    TaskData task;
    task.missionType = pMission;
    task.curPropAmount = pAddNum;
    task.propType = "Water";
    TryToCompleteMission(task);
}

void UiMissionControl::CompleteMillMission(MissionType pMission, const std::string& pMill, int pAddNum) {
    TaskData task;
    task.missionType = pMission;
    task.propType = pMill;
    task.curPropAmount = pAddNum;
    TryToCompleteMission(task);
}

void UiMissionControl::CompleteCompetitionMission(MissionType pMission, int pCompetitionLevel,
                                                  int pCompetitionMedal) {
    TaskData task;
    task.missionType = pMission;
    // For other types the level and placing are dropped, and the task keeps its default values
    // there.
    if (pMission == MissionType::Competition) {
        task.competitionLevel = pCompetitionLevel;
        task.competitionMedal = pCompetitionMedal;
    }
    TryToCompleteMission(task);
}

void UiMissionControl::CompletePlantMission(MissionType pMission, const std::string& pPlanet, int pAddNum) {
    TaskData task;
    task.missionType = pMission;
    task.propType = pPlanet;
    task.curPropAmount = pAddNum;
    TryToCompleteMission(task);
}

void UiMissionControl::CompleteDressMission(MissionType pMission, const ClothesData& pClothes) {
    TaskData task;
    task.missionType = pMission;
    task.clothesType = pClothes.type;
    task.id = pClothes.id;
    TryToCompleteMission(task);
}

void UiMissionControl::CompleteMissionByType(MissionType pMission) {
    TaskData task;
    task.missionType = pMission;
    TryToCompleteMission(task);
}

// A new object for each call means storyChanged speaks of that call alone. The live state is
// copied into it, so the hook filled in below does not stick to the control and a later change of
// buildingManager takes effect at the next call.
std::optional<MissionProgress> UiMissionControl::Progress() {
    if (!recordStateModel) {
        return std::nullopt;
    }
    MissionProgress progress(*recordStateModel);
    progress.live = live;
    if (!progress.live.buildingLevel) {
        engine::Ref<BuildingStateManager> manager = buildingManager;
        progress.live.buildingLevel = [manager](BuildingType type) -> std::optional<int> {
            BuildingStateManager* buildings = manager.get();
            BuildingStateStruct* state =
                buildings != nullptr ? buildings->GetBuildingStateStruct(type) : nullptr;
            // The two gaps are kept apart: no manager answers 0, while a manager without a state
            // for this type answers nullopt. A state at level 3 answers 3.
            if (buildings == nullptr) {
                return 0; // not known: pending
            }
            return state != nullptr ? std::optional<int>(state->Level) : std::nullopt;
        };
    }
    return progress;
}

// The story event goes out first, and just in the dress scene. An empty list raises no claim
// event, so listeners of haveNewClaimEvent get at least one mission.
void UiMissionControl::Announce(const std::vector<MissionData>& claimable, bool storyChanged) {
    if (storyChanged && sceneData && sceneData->CurSceneID() == studio::MirraSceneID::Dress) {
        onAllNaFinishedEvent.Invoke();
    }
    if (!claimable.empty()) {
        haveNewClaimEvent().Invoke(claimable);
    }
}

void UiMissionControl::TryToCompleteMission(const TaskData& pTempData) {
    // Must stay ahead of the record test, so that triedTasks() also holds the reports that come in
    // while there is no record.
    m_TriedTasks.push_back(pTempData);
    auto progress = Progress();
    if (!progress) {
        return;
    }
    const std::vector<MissionData> claimable = progress->TryToCompleteMission(pTempData);
    Announce(claimable, progress->storyChanged);
}

void UiMissionControl::ForceCompleteMission(MissionData& pMissionData) {
    if (auto progress = Progress()) {
        progress->ForceCompleteMission(pMissionData);
    }
}

void UiMissionControl::ForceCheckHasClaim() {
    auto progress = Progress();
    if (!progress) {
        return;
    }
    const MissionProgress::ClaimScan scan = progress->ForceCheckHasClaim();
    // The fields are filled before Announce at the end, so a listener that reads claimNum or the
    // flags sees this scan and not the one before.
    claimNum = scan.claimNum;
    haveNarrativeClaimMission = scan.haveNarrativeClaimMission;
    haveWashMission = scan.haveWashMission;
    haveStableMission = scan.haveStableMission;
    taskPending = scan.taskPending;
    if (engine::GameObject* tip = claimTip.get()) {
        // With claimNum 0 the tip still shows while the new-mission flag is set. The record needs
        // no test here, since Progress() gave a value.
        tip->SetActive(claimNum >= 1 || recordStateModel->GetBool("haveNewMissionKey"));
    }
    Announce(scan.newlyClaimable, progress->storyChanged);
}

void UiMissionControl::CheckNaAllCanClaim() {
    if (auto progress = Progress()) {
        progress->CheckNaAllCanClaim();
        // The empty list limits this to the story event; claimable missions are left to the scan.
        Announce({}, progress->storyChanged);
    }
}

// The MissionProgress is gone on return. Treat the pointer as short-lived, since offers and the
// Clean calls change the mission list.
MissionData* UiMissionControl::CheckHaveMission(MissionType pMission, ActivityType pActivity) {
    auto progress = Progress();
    return progress ? progress->CheckHaveMission(pMission, pActivity) : nullptr;
}

TaskData* UiMissionControl::CheckHaveTask(MissionType pMission, ActivityType pActivity) {
    auto progress = Progress();
    return progress ? progress->CheckHaveTask(pMission, pActivity) : nullptr;
}

int UiMissionControl::getMissionNumByType(const std::vector<int>& pIndexs) {
    auto progress = Progress();
    return progress ? progress->getMissionNumByType(pIndexs) : 0;
}

int UiMissionControl::getMissionRemainingNumByType(const std::vector<int>& pIndexs) {
    auto progress = Progress();
    return progress ? progress->getMissionRemainingNumByType(pIndexs) : 0;
}

int UiMissionControl::getMissionClaimNum(const std::vector<int>& pIndexs) {
    auto progress = Progress();
    return progress ? progress->getMissionClaimNum(pIndexs) : 0;
}

// Changes the missions without a new scan: claimNum and the claim tip keep their last values until
// ForceCheckHasClaim runs again.
void UiMissionControl::CleanMissionByTypeIndex(int pIndex) {
    if (auto progress = Progress()) {
        progress->CleanMissionByTypeIndex(pIndex);
    }
}

void UiMissionControl::CleanMissionByCluster(const std::string& pCluster) {
    if (auto progress = Progress()) {
        progress->CleanMissionByCluster(pCluster);
    }
}

void UiMissionControl::CleanMissionById(const std::string& pId) {
    if (auto progress = Progress()) {
        progress->CleanMissionById(pId);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiMissionControl)
