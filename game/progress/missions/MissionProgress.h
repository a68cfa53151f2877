#pragma once
// MissionProgress: the progress rules of the player's missions over the game record: a scene's
// report (a temporary task) advancing the matching tasks, finished tasks making their mission
// claimable, the claim scan that settles finished waits and tasks that follow the live state of
// buildings and skills, the story clusters whose missions are all done, the mission queries and
// removals. The mission controller builds one over the record for each call; the live state comes
// through the hooks it sets. Every change is saved through the record.

#include "game/core/MissionData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameRecordStateModel;

// What the claim scan reads of the world around the record; an unset hook answers "pending".
struct MissionLiveState {
    // The building's level, or none when it has no state.
    std::function<std::optional<int>(BuildingType)> buildingLevel;
    // The building's highest upgrade level (0 when not known).
    std::function<int(BuildingType)> buildingMaxLevel;
    // The level of the skill a training activity trains (jump, stamina, speed).
    std::function<int(ActivityType)> skillLevel;
};

class MissionProgress {
public:
    explicit MissionProgress(GameRecordStateModel& record) : m_Record(record) {}

    MissionLiveState live;
    // Set when a story cluster was marked finished by this object's calls.
    bool storyChanged = false;

    // Tries the temporary task on every task of the missions in progress, makes the missions
    // whose tasks are all done claimable and saves. The missions that became claimable.
    std::vector<MissionData> TryToCompleteMission(const TaskData& pTempData);
    // Counts the report on the task when it matches (same type, task in progress).
    void TryToCompleteTask(TaskData& pTask, const TaskData& pTempData);
    // One matching event: starts the task's wait, or counts a completion.
    void CompleteTask(TaskData& pTask);
    // Finishes every task of a mission in progress at once (no save).
    void ForceCompleteMission(MissionData& pMissionData);

    struct ClaimScan {
        int claimNum = 0;
        bool haveNarrativeClaimMission = false;
        bool haveWashMission = false;
        bool haveStableMission = false;
        bool taskPending = false;
        std::vector<MissionData> newlyClaimable;
    };
    // The claim scan; saves when a wait ran out, and settles the story when something is claimable.
    ClaimScan ForceCheckHasClaim();
    // Marks the started clusters whose narrative missions are all done; saves when anything
    // changed and answers whether it did.
    bool CheckNaAllCanClaim();
    void CheckCompleteSpecialTask(const std::string& pId);
    void CheckHaveFashionMission(const std::vector<MissionData>& pClaimMissions);

    // --- Queries ---
    // The first mission in progress (narrative, then daily, then generic) with a task of that
    // type and activity, or null; and that task.
    MissionData* CheckHaveMission(MissionType pMission, ActivityType pActivity);
    TaskData* CheckHaveTask(MissionType pMission, ActivityType pActivity);
    int getMissionNumByType(const std::vector<int>& pIndexs) const;
    int getMissionRemainingNumByType(const std::vector<int>& pIndexs) const;
    int getMissionClaimNum(const std::vector<int>& pIndexs) const;

    // --- Removal ---
    // Every mission of the kind (all when negative); always saves.
    void CleanMissionByTypeIndex(int pIndex);
    // Every match; saves only when something was removed.
    void CleanMissionByCluster(const std::string& pCluster);
    void CleanMissionById(const std::string& pId);

private:
    bool Settled(const TaskData& task, ClaimScan& scan) const;
    GameRecordStateModel& m_Record;
};

} // namespace game
