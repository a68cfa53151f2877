#pragma once
// UiMissionControl: the heads-up mission control of the scenes that show missions (the map above
// all). It is asked to set up the new-arrival missions of each story day and to add the daily
// missions, opens the mission popup from its button and raises onAllNaFinishedEvent when every
// new-arrival mission is finished, which starts the story check of the scene. The missions
// themselves come with the mission tables' reader; this control keeps the days and requests it was
// given. One class-wide instance per engine world: the control that awoke first and still lives.
// Owned by the engine.

#include "game/progress/missions/TaskData.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

class ComMissionPopup;

class UiMissionControl : public engine::MonoBehaviour {
    HF_COMPONENT(UiMissionControl, "game::UiMissionControl")
public:
    UiMissionControl() = default;
    UiMissionControl(const UiMissionControl& other) : engine::MonoBehaviour(other) {}

    // The live control, or none.
    static UiMissionControl* instance();

    // Raised when all new-arrival missions are finished.
    base::Event<> onAllNaFinishedEvent;

    // Sets up the new-arrival missions of the story day.
    void InitNaMissions(int day);
    // Adds the daily missions (force: even when today's are there already).
    void TryToAddDailyMissions(bool force);
    // The mission button: opens the mission popup (curMissionPopup).
    void ClickMissionBtn();
    // The open mission popup, or none.
    ComMissionPopup* curMissionPopup() const;

    // --- Progress reports: each builds a temporary task from its arguments and tries it on the
    // missions in progress ---
    // A finished building activity (pLv: the trained skill's level, else 0).
    void CompleteSceneActivityMission(MissionType pMission, ActivityType pActivity, int pLv);
    // A building built or upgraded to level pLv.
    void CompleteBuildingMission(MissionType pMission, BuildingType pBuilding, int pLv);
    // Water the pump delivered.
    void CompleteWaterPumpMission(MissionType pMission, int pAddNum);
    // Goods the food mill or the smith delivered.
    void CompleteMillMission(MissionType pMission, const std::string& pMill, int pAddNum);
    // Tries the temporary task on the missions in progress; the reports tried so far are kept in
    // triedTasks, in order.
    void TryToCompleteMission(const TaskData& pTempData);
    const std::vector<TaskData>& triedTasks() const { return m_TriedTasks; }

    // The story days set up so far, in order, and how often the daily missions were asked for.
    const std::vector<int>& initedNaDays() const { return m_InitedNaDays; }
    int dailyMissionRequests() const { return m_DailyMissionRequests; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<ComMissionPopup> m_CurMissionPopup;
    std::vector<int> m_InitedNaDays;
    int m_DailyMissionRequests = 0;
    std::vector<TaskData> m_TriedTasks;
};

} // namespace game
