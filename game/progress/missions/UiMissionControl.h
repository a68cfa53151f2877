#pragma once
// UiMissionControl: the heads-up mission control of the scenes that show missions (the map above
// all). It is asked to set up the new-arrival missions of each story day and to add the daily
// missions, opens the mission popup from its button, receives the progress reports of every
// activity scene and runs the claim scan, and raises onAllNaFinishedEvent when every new-arrival
// mission is finished, which starts the story check of the scene. The missions live in the game
// record; the progress rules are MissionProgress's. One class-wide instance per engine world: the
// control that awoke first and still lives. Owned by the engine.

#include "game/progress/missions/MissionData.h"
#include "game/progress/missions/MissionProgress.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace studio {
class IMirraSceneGlobalData;
}

namespace game {

class BuildingStateManager;
class ComMissionPopup;
class GameRecordStateModel;

class UiMissionControl : public engine::MonoBehaviour {
    HF_COMPONENT(UiMissionControl, "game::UiMissionControl")
public:
    UiMissionControl() = default;
    UiMissionControl(const UiMissionControl& other) : engine::MonoBehaviour(other) {}

    // The live control, or none.
    static UiMissionControl* instance();

    // Raised when all new-arrival missions are finished.
    base::Event<> onAllNaFinishedEvent;
    // Raised with the missions that just became claimable; kept for the running engine's world.
    static base::Event<const std::vector<MissionData>&>& haveNewClaimEvent();

    // The game record the missions live in; without it reports are only kept in triedTasks.
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    // Which scene runs: a finished story step is announced in the dress scene.
    std::shared_ptr<studio::IMirraSceneGlobalData> sceneData;
    // Building levels for the claim scan (when the live state's hooks are not set).
    engine::Ref<BuildingStateManager> buildingManager;
    // The live state the claim scan reads (skill levels above all).
    MissionLiveState live;
    // The badge on the button: something to claim, or new missions.
    engine::Ref<engine::GameObject> claimTip;
    // The results of the last claim scan.
    int claimNum = 0;
    bool haveNarrativeClaimMission = false;
    bool haveWashMission = false;
    bool haveStableMission = false;
    bool taskPending = false;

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
    // A competition finished: the level index played and the placing (1 first).
    void CompleteCompetitionMission(MissionType pMission, int pCompetitionLevel, int pCompetitionMedal);
    // Goods planted, harvested, watered or sold.
    void CompletePlantMission(MissionType pMission, const std::string& pPlanet, int pAddNum);
    // A clothing item bought or put on.
    void CompleteDressMission(MissionType pMission, const ClothesData& pClothes);
    // A report that carries only its type (the truck sent).
    void CompleteMissionByType(MissionType pMission);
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
    // Finishes every task of a mission in progress at once (no save).
    void ForceCompleteMission(MissionData& pMissionData);
    // The claim scan: settles ended waits and tasks that follow live state, counts what can be
    // claimed and shows the claim tip.
    void ForceCheckHasClaim();
    // Marks the story clusters whose missions are all done.
    void CheckNaAllCanClaim();

    // --- Queries (the mission tips of scenes) ---
    MissionData* CheckHaveMission(MissionType pMission, ActivityType pActivity);
    TaskData* CheckHaveTask(MissionType pMission, ActivityType pActivity);
    int getMissionNumByType(const std::vector<int>& pIndexs);
    int getMissionRemainingNumByType(const std::vector<int>& pIndexs);
    int getMissionClaimNum(const std::vector<int>& pIndexs);
    bool ProcessMissionResult(bool pSuccess) { return (void)pSuccess, false; }

    // --- Removal (saves) ---
    void CleanMissionByTypeIndex(int pIndex);
    void CleanMissionByCluster(const std::string& pCluster);
    void CleanMissionById(const std::string& pId);

    // The story days set up so far, in order, and how often the daily missions were asked for.
    const std::vector<int>& initedNaDays() const { return m_InitedNaDays; }
    int dailyMissionRequests() const { return m_DailyMissionRequests; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The progress rules over the record with this control's live state; none without a record.
    std::optional<MissionProgress> Progress();
    void Announce(const std::vector<MissionData>& claimable, bool storyChanged);
    engine::Ref<ComMissionPopup> m_CurMissionPopup;
    std::vector<int> m_InitedNaDays;
    int m_DailyMissionRequests = 0;
    std::vector<TaskData> m_TriedTasks;
};

} // namespace game
