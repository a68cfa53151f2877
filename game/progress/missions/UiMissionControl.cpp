#include "game/progress/missions/UiMissionControl.h"

#include "game/progress/missions/ComMissionPopup.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {
struct MissionControlInstance {
    engine::Ref<UiMissionControl> control;
};
engine::Ref<UiMissionControl>& Slot() {
    return studio::detail::World<MissionControlInstance>().control;
}
} // namespace

UiMissionControl* UiMissionControl::instance() {
    UiMissionControl* control = Slot().get();
    return control != nullptr && !control->IsDestroyPending() ? control : nullptr;
}

void UiMissionControl::Awake() {
    if (instance() == nullptr) {
        Slot() = engine::Ref<UiMissionControl>(this);
    }
}

void UiMissionControl::OnDestroy() {
    if (Slot().get() == this) {
        Slot() = {};
    }
}

void UiMissionControl::InitNaMissions(int day) {
    m_InitedNaDays.push_back(day);
}

void UiMissionControl::TryToAddDailyMissions(bool) {
    ++m_DailyMissionRequests;
}

void UiMissionControl::ClickMissionBtn() {
    m_CurMissionPopup = engine::Ref<ComMissionPopup>(ComPopupManager::ShowPopupOf<ComMissionPopup>(
        ComMissionPopup::kTemplatePath, PrePopHideType::HideAll, "UiMissionControl->ClickMissionBtn"));
}

ComMissionPopup* UiMissionControl::curMissionPopup() const {
    ComMissionPopup* popup = m_CurMissionPopup.get();
    return popup != nullptr && !popup->IsDestroyPending() ? popup : nullptr;
}

void UiMissionControl::CompleteSceneActivityMission(MissionType pMission, ActivityType pActivity, int pLv) {
    TaskData task;
    task.missionType = pMission;
    task.activity = pActivity;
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

// The missions' own matching comes with the mission tables' reader; until then the reports are
// kept so that the scenes' reporting can be followed.
void UiMissionControl::TryToCompleteMission(const TaskData& pTempData) {
    m_TriedTasks.push_back(pTempData);
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiMissionControl)
