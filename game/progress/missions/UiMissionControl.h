#pragma once
// UiMissionControl: the heads-up mission button and the one owner of mission logic. It decides
// which narrative, daily and generic missions the player gets, checks once a second (first after
// one second) for new daily and generic missions and for claimable ones, receives the progress
// reports of every activity scene, keeps the button's claim tip, light and shake, and opens the
// mission popup. The missions live in the game record; the progress rules are MissionProgress's.
// One class-wide instance per engine world: the control that awoke first and still lives (a later
// one destroys itself). Owned by the engine.

#include "game/core/CsvParser2.h"
#include "game/core/MissionData.h"
#include "game/progress/missions/MissionProgress.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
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
class GameDressStateModel;
class GameRecordStateModel;

// What the mission offers read of the farm beyond the record and the building states. An unset hook
// answers as a farm that has nothing of it: no crops, no recipes, competition level 1, no results.
struct MissionOfferWorld {
    // The crops the greenhouse has unlocked.
    std::function<std::vector<std::string>()> unlockedPlants;
    // The recipes the food mill has unlocked at its level.
    std::function<std::vector<std::string>()> millRecipes;
    // The competition level the player is on.
    std::function<int()> competitionLevel;
    // The saved ranking of a competition level (1 best), 0 when it was never completed.
    std::function<int(int level)> competitionRanking;
};

// What a UiMissionControl holds once it runs; a clone of its template starts without it.
struct UiMissionControlRun {
    // Raised when all new-arrival missions are finished.
    base::Event<> onAllNaFinishedEvent;

    // The game record the missions live in; without it reports are only kept in triedTasks.
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    // The purchased test of the clothes offers; without it no item counts as purchased.
    std::shared_ptr<GameDressStateModel> dressStateModel;
    // What the offers read beyond the record.
    MissionOfferWorld offerWorld;
    // Draws an integer from lo (included) to hi (excluded); the engine's random numbers when unset.
    std::function<int(int lo, int hi)> randomRange;
    // Which scene runs: a finished story step is announced in the dress scene.
    std::shared_ptr<studio::IMirraSceneGlobalData> sceneData;
    // Building levels for the claim scan (when the live state's hooks are not set).
    engine::Ref<BuildingStateManager> buildingManager;
    // The live state the claim scan reads (skill levels above all).
    MissionLiveState live;
    // The button (hidden and shown by SetUiStatus), its badge (something to claim, or new
    // missions) and the glow behind it.
    engine::Ref<engine::GameObject> uiParent;
    engine::Ref<engine::GameObject> claimTip;
    engine::Ref<engine::GameObject> lightUi;
    // Raised after missions of that kind were added.
    base::Event<> updateNewDailyMissionEvent;
    base::Event<> updateNewGenericMissionEvent;
    base::Event<> updateNewNarrativeMissionEvent;
    // A daily mission was claimable at the last daily check.
    bool haveDailyClaimMission = false;
    // The periodic shake: off unless a caller sets it; seconds counter, starts at 4.
    bool startShakeUi = false;
    int shakeTime = 4;
    // The story clusters of each player level ("NaMission"), built at start.
    std::map<int, std::vector<std::string>> naLevelClusterDic;
    // The results of the last claim scan.
    int claimNum = 0;
    bool haveNarrativeClaimMission = false;
    bool haveWashMission = false;
    bool haveStableMission = false;
    bool taskPending = false;
};

struct UiMissionControlHeld {
    engine::Ref<ComMissionPopup> m_CurMissionPopup;
    std::vector<int> m_InitedNaDays;
    int m_DailyMissionRequests = 0;
    std::vector<TaskData> m_TriedTasks;
};

class UiMissionControl : public engine::MonoBehaviour,
                         public base::FreshOnCopyFields<UiMissionControlRun>,
                         private base::FreshOnCopyFields<UiMissionControlHeld> {
    HF_COMPONENT(UiMissionControl, "game::UiMissionControl")
public:
    UiMissionControl() = default;
    UiMissionControl(const UiMissionControl&) = default;

    // The live control, or none.
    static UiMissionControl* instance();

    // Raised with the missions that just became claimable; kept for the running engine's world.
    static base::Event<const std::vector<MissionData>&>& haveNewClaimEvent();
    static constexpr const char* easyDailyKey = "Easy";
    static constexpr const char* mediumDailyKey = "Medium";
    static constexpr const char* hardDailyKey = "Hard";
    static constexpr const char* dailyMissionKey = "dailyMissionStep";
    static constexpr const char* haveNewMissionKey = "haveNewMissionKey";
    static constexpr const char* fashionMissionComplete = "fashinMissionKey";

    // --- Button ---
    void SetUiStatus(bool pActive);
    // The mission button: light off, new-mission flag cleared, claim scan, mission popup.
    void ClickMissionBtn();
    // Opens the mission popup (curMissionPopup); its close reruns the once-a-second check.
    void ShowMissionPopup();
    // The open mission popup, or none.
    ComMissionPopup* curMissionPopup() const;
    void SetLightStatus(bool pActive);
    // "haveNewMissionKey" set, badge and light on, shake.
    void SetHaveNewMission();
    void ShakeUi();

    // --- Offers ---
    // The once-a-second check: daily and generic offers, then the claim scan unless a popup shows.
    void CheckHasClaimMission();
    // Adds the narrative missions of the story day's cluster "NC{day}"; missions already held are
    // skipped, so a cluster added twice adds nothing the second time. Saves.
    void InitNaMissions(int pClusterIndex);
    // The daily check: a new daily set once the flow allows it, none is left and its time came.
    void TryToAddDailyMissions(int pLimitIndex);
    // A daily set: 0 the first-day set, 1 one mission per difficulty.
    void AddDailyMissions(int pLimitIndex);
    // The replacement of a daily mission without changing anything; none when there is none.
    std::optional<MissionData> FindNewDailyMission(const MissionData& pOriginData);
    // Replaces the daily mission in the list (same place) and saves; none (logged, nothing
    // changed) when there is no replacement.
    std::optional<MissionData> AddNewDailyMission(const MissionData& pOriginData);
    // The "Next Daily Mission Time" hours of "general"; 0 without the table.
    static int NextDailyMissionHours();
    // Up to two generic missions once no narrative or generic mission is left.
    void TryToAddGenericMissions(bool pForceUpdate);
    // Whether the row's task can be done on this farm (pIndex 1: a daily row).
    bool canMissionBeCompleted(const GLDRow& pData, int pIndex);
    bool isConflict(const GLDRow& pFormData, const GLDRow& pToData);
    static bool isConflictByTask(const TaskData& pFromTask, const TaskData& pToTask);
    // Pre-marks the tasks of a new mission that are settled already.
    void CheckMissionCanBeComplete(MissionData& pMission, bool pCheckMaxLv);
    static BuildingType getBuildingType(ActivityType pType);
    // No state, or a level above 0.
    bool isBuildingUnlocked(BuildingType pType);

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

    // The story days set up so far, in order, and how often other code asked for daily missions
    // (the once-a-second check not counted).
    const std::vector<int>& initedNaDays() const { return m_InitedNaDays; }
    int dailyMissionRequests() const { return m_DailyMissionRequests; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DailyCheck(int pLimitIndex);
    int Random(int lo, int hi);
    int PlayerMaxLevel();
    // A clothing item of the task's kind is left to buy at or below that level.
    bool HaveClothesToBuy(const TaskData& task, int levelLimit);
    // The "SellTipIndex" rule, pre-marking, append, mission-available event.
    void AppendOffered(MissionData mission);
    void Save();
    // The progress rules over the record with this control's live state; none without a record.
    std::optional<MissionProgress> Progress();
    void Announce(const std::vector<MissionData>& claimable, bool storyChanged);
};

} // namespace game
