/*
 * Moves missions and their tasks through their states, working directly on the list held by the
 * record. A task goes from None to Complete, with CountDown between them when it has a wait, and a
 * mission goes from None to Claim once its tasks allow it. TryToCompleteMission is driven by a
 * game event, while ForceCheckHasClaim sweeps the list for ended waits and for goals the live
 * state already meets. Both then let CheckNaAllCanClaim advance the story steps. The remaining
 * methods search, count or remove missions in the same list.
 */
#include "game/progress/missions/MissionProgress.h"
#include "framework/data/LooseCommit.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/base/SaturatedTime.h"

#include <algorithm>

namespace game {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsTraining(ActivityType activity) {
    return activity == ActivityType::TrainObstacle || activity == ActivityType::TrainRunning ||
           activity == ActivityType::TrainRiding;
}

bool IsClothes(MissionType type) {
    switch (type) {
    case MissionType::BuyGirlClothes:
    case MissionType::BuyHorseClothes:
    case MissionType::DressGirl:
    case MissionType::DressHorse:
    case MissionType::FashionGirl:
    case MissionType::FashionHorse:
        return true;
    default:
        return false;
    }
}

bool IsGoods(MissionType type) {
    switch (type) {
    case MissionType::SellProps:
    case MissionType::GrowPlant:
    case MissionType::HarvestPlant:
    case MissionType::WaterPlant:
    case MissionType::WaterPump:
    case MissionType::FoodMill:
    case MissionType::Smith:
        return true;
    default:
        return false;
    }
}

// The lower bound wins if the two bounds cross, so callers keep hi at or above lo.
int ClampTo(int value, int lo, int hi) {
    return std::max(lo, std::min(value, hi));
}

// With a need of 3, a count of 2 becomes 3 and the task completes. A need of 0 holds the count at
// 0 and still completes on the first call.
void CountCompletion(TaskData& task) {
    task.curCompleteCount = ClampTo(task.curCompleteCount + 1, 0, std::max(task.needCompleteCount, 0));
    if (task.curCompleteCount >= task.needCompleteCount) {
        task.status = MissionStatus::Complete;
    }
}

// A level or medal of 0 or less in the task accepts any value. The level must otherwise match
// exactly, while the medal is an upper limit: a task asking for 2 accepts 1 or 2 and refuses 3.
bool CompetitionCounts(const TaskData& task, const TaskData& temp) {
    const bool anyLevel = task.competitionLevel <= 0;
    const bool anyMedal = task.competitionMedal <= 0;
    const bool levelMatches = anyLevel || task.competitionLevel == temp.competitionLevel;
    const bool medalMatches = anyMedal || temp.competitionMedal <= task.competitionMedal;
    return levelMatches && medalMatches;
}

// For clothes tasks skillPoint holds the wanted style, with 0 or less meaning any style. An id
// with no clothes data never counts.
bool ClothesCount(const TaskData& task, const TaskData& temp) {
    const ClothesDataPtr item = GameAssetsControl::getClothData(temp.id);
    if (!item) {
        return false;
    }
    const bool styleOk = task.skillPoint <= 0 || item->style == task.skillPoint;
    if (task.clothesType == ClothesType::None) {
        return styleOk;
    }
    return item->type == task.clothesType && styleOk;
}

// True for an empty task list, so a mission without tasks becomes claimable on the first pass.
bool AllComplete(const MissionData& mission) {
    return std::all_of(mission.taskList.begin(), mission.taskList.end(),
                       [](const TaskData& task) { return task.status == MissionStatus::Complete; });
}

} // namespace

void MissionProgress::CompleteTask(TaskData& pTask) {
    // A task with a wait only gets its end time here and its count isn't raised;
    // ForceCheckHasClaim completes it once that time has passed.
    if (pTask.timeValue > 0.0f) {
        pTask.status = MissionStatus::CountDown;
        // The table's wait, held at the calendar's end (not NaN: it is above 0).
        pTask.timeCounter = m_Record.nowTimeAfter(*base::SaturatedRealSpan(pTask.timeValue, 1));
        return;
    }
    CountCompletion(pTask);
}

// Only tasks still in None react, so further events during a countdown neither restart the wait
// nor count twice.
void MissionProgress::TryToCompleteTask(TaskData& pTask, const TaskData& pTempData) {
    if (pTask.missionType != pTempData.missionType || pTask.status != MissionStatus::None) {
        return;
    }
    const MissionType type = pTask.missionType;
    bool counts = false;
    if (type == MissionType::CompleteScene || type == MissionType::EnterScene) {
        counts = pTask.activity != ActivityType::None && pTask.activity == pTempData.activity;
        // Training scenes also need a high enough result, and an equal one is enough. Entering a
        // scene has no such test.
        if (counts && type == MissionType::CompleteScene && IsTraining(pTask.activity)) {
            counts = pTempData.skillPoint >= pTask.skillPoint;
        }
    } else if (type == MissionType::BuildBuilding || type == MissionType::UpgradeBuilding) {
        counts = pTask.buildingType == pTempData.buildingType && pTempData.skillPoint >= pTask.skillPoint;
    } else if (IsGoods(type)) {
        // An empty propType in the task accepts goods of any kind.
        if (!pTask.propType.empty() && pTask.propType != pTempData.propType) {
            return;
        }
        const int need = std::max(pTask.needPropAmount, 0);
        // The sum is made in long long so that two large amounts can't overflow before the clamp.
        // With 8 of 10 held, an event of 5 gives 10 and counts a completion; a negative amount
        // can't take the total below 0.
        const long long sum = static_cast<long long>(pTask.curPropAmount) + pTempData.curPropAmount;
        pTask.curPropAmount = static_cast<int>(std::max<long long>(0, std::min<long long>(sum, need)));
        if (pTask.curPropAmount >= need) {
            CountCompletion(pTask); // goods need no wait
        }
        return;
    } else if (IsClothes(type)) {
        counts = ClothesCount(pTask, pTempData);
    } else if (type == MissionType::Competition) {
        counts = CompetitionCounts(pTask, pTempData);
    } else if (type == MissionType::SendCar) {
        counts = true;
    }
    if (counts) {
        CompleteTask(pTask);
    }
}

// Offers one event to every open mission and returns copies of those that became claimable, so
// changing the result doesn't change the record.
std::vector<MissionData> MissionProgress::TryToCompleteMission(const TaskData& pTempData) {
    std::vector<MissionData> claimable;
    for (MissionData& mission : m_Record.missionDatas()) {
        if (mission.status != MissionStatus::None) {
            continue;
        }
        for (TaskData& task : mission.taskList) {
            if (task.status == MissionStatus::Complete) {
                continue;
            }
            // The earlier status is kept because the checks below react to the change this event
            // causes, not to a countdown that was already running.
            const MissionStatus before = task.status;
            TryToCompleteTask(task, pTempData);
            if (task.status == MissionStatus::Complete ||
                (before == MissionStatus::None && task.status == MissionStatus::CountDown)) {
                task.final_competitionLevel = pTempData.competitionLevel;
                task.final_competitionMedal = pTempData.competitionMedal;
            }
            // For missions of type 1 the report goes out when the task leaves None, so a task with
            // a wait is reported when the wait starts. If no start was sent yet, it is sent first,
            // keeping start before completion.
            if (mission.typeIndex == 1 && before == MissionStatus::None && task.status != MissionStatus::None) {
                auto* ddna = game::GameDDNAManager::Instance();
                if (!task.ddnaStartedSent) {
                    task.isAuto = true;
                    ddna->SendMissionStartedDDNA(mission, task, false);
                }
                ddna->SendMissionCompletedDDNA(mission, task, false);
            }
        }
        // A task still in CountDown holds the mission back here; a later ForceCheckHasClaim makes
        // it claimable.
        if (AllComplete(mission)) {
            mission.status = MissionStatus::Claim;
            CheckCompleteSpecialTask(mission.id);
            claimable.push_back(mission);
        }
    }
    // The state is saved even when no mission became claimable, since tasks may have gained counts
    // or started waits.
    m_Record.SaveState();
    if (!claimable.empty()) {
        CheckNaAllCanClaim();
        CheckHaveFashionMission(claimable);
    }
    return claimable;
}

// Only the tasks are finished: the mission stays in None and nothing is saved here. The next
// ForceCheckHasClaim finds all tasks complete, turns the mission to Claim and saves.
void MissionProgress::ForceCompleteMission(MissionData& pMissionData) {
    if (pMissionData.status != MissionStatus::None) {
        return;
    }
    for (TaskData& task : pMissionData.taskList) {
        task.status = MissionStatus::Complete;
        task.curCompleteCount = task.needCompleteCount;
        task.timeCounter = m_Record.nowTime();
    }
}

// Tells whether live state already meets a task's goal, so that the task needn't hold up its
// mission. For two scene activities it also sets a flag in the scan while still answering false.
bool MissionProgress::Settled(const TaskData& task, ClaimScan& scan) const {
    switch (task.missionType) {
    case MissionType::BuildBuilding: {
        const auto level = live.buildingLevel ? live.buildingLevel(task.buildingType) : std::optional<int>(0);
        // A level provider that returns no value counts as settled, whereas having no provider at
        // all is read as level 0 and isn't.
        return !level || *level >= 1;
    }
    case MissionType::UpgradeBuilding: {
        const auto level = live.buildingLevel ? live.buildingLevel(task.buildingType) : std::optional<int>(0);
        if (!level || *level >= task.skillPoint) {
            return true;
        }
        const int maxLevel = live.buildingMaxLevel ? live.buildingMaxLevel(task.buildingType) : 0;
        // A building at its top level settles the task even below the goal: with a goal of 5 and a
        // maximum of 3, level 3 is enough. A maximum of 1 or less is not accepted as a top level.
        return maxLevel > 1 && *level >= maxLevel;
    }
    case MissionType::CompleteScene:
        if (IsTraining(task.activity) && task.skillPoint >= 1) {
            return live.skillLevel && live.skillLevel(task.activity) >= task.skillPoint;
        }
        if (task.activity == ActivityType::CleanComb) {
            scan.haveWashMission = true;
        } else if (task.activity == ActivityType::ChangeHorseshoe) {
            scan.haveStableMission = true;
        }
        return false;
    default:
        return false;
    }
}

// Counts what can be claimed and makes more missions claimable on the way. claimNum adds the
// missions already in Claim, except those of type 1, to the new ones of every type: two old story
// claims and one new type 1 claim give 3.
MissionProgress::ClaimScan MissionProgress::ForceCheckHasClaim() {
    ClaimScan scan;
    bool waitEnded = false;
    // Read once, so that every wait in this sweep is measured against the same moment.
    const base::DateTime now = m_Record.nowTime();
    for (MissionData& mission : m_Record.missionDatas()) {
        if (mission.status == MissionStatus::Claim) {
            if (mission.typeIndex != 1) {
                scan.haveNarrativeClaimMission = true;
                ++scan.claimNum;
            }
            continue;
        }
        if (mission.status != MissionStatus::None) {
            continue;
        }
        bool allCount = true;
        for (TaskData& task : mission.taskList) {
            if (task.status == MissionStatus::Complete) {
                continue;
            }
            if (task.status == MissionStatus::CountDown) {
                // The comparison is strict, so a wait that ends exactly now is still pending until
                // the next sweep.
                if (task.timeCounter < now) {
                    task.status = MissionStatus::Complete;
                    waitEnded = true;
                } else {
                    allCount = false;
                    scan.taskPending = true;
                }
                continue;
            }
            // A settled task keeps its None status; it just doesn't clear allCount, so its mission
            // can reach Claim with the task itself not marked Complete.
            if (task.status == MissionStatus::None && Settled(task, scan)) {
                continue;
            }
            allCount = false;
            scan.taskPending = true;
        }
        if (allCount) {
            mission.status = MissionStatus::Claim;
            scan.newlyClaimable.push_back(mission);
            ++scan.claimNum;
            CheckCompleteSpecialTask(mission.id);
        }
    }
    if (waitEnded || !scan.newlyClaimable.empty()) {
        // A mission made claimable from live state is kept too, not only one whose wait ended.
        const fw::LooseCommit claimable("a mission whose wait ended becomes claimable; its claim pays later");
        m_Record.SaveState();
    }
    if (scan.claimNum > 0) {
        CheckNaAllCanClaim();
    }
    if (!scan.newlyClaimable.empty()) {
        CheckHaveFashionMission(scan.newlyClaimable);
    }
    return scan;
}

// A story step advances when its cluster has at least one type 0 mission and none of them is still
// in None. Clusters without such missions are skipped, so an empty one never counts as finished.
bool MissionProgress::CheckNaAllCanClaim() {
    bool changed = false;
    auto& missions = m_Record.missionDatas();
    for (auto& [name, step] : m_Record.curStory()) {
        bool any = false;
        bool allDone = true;
        for (const MissionData& mission : missions) {
            if (mission.typeIndex == 0 && mission.cluster == name) {
                any = true;
                allDone = allDone && mission.status != MissionStatus::None;
            }
        }
        if (!any || !allDone) {
            continue;
        }
        if (step.curStatus == 0 || step.curStatus == 1) {
            step.curStatus = 2;
            auto& finished = m_Record.finishedStoryList();
            if (std::find(finished.begin(), finished.end(), name) == finished.end()) {
                finished.push_back(name);
            }
            changed = true;
        }
        // This follows the change above on purpose of order: a step on day 2 with status 1 goes to
        // 2 and then straight to 3 in the same call.
        if (step.curDay == 2 && step.curStatus == 2) {
            step.curStatus = 3;
            m_Record.Record().flowStep = 10;
            changed = true;
        }
    }
    if (changed) {
        // Set here and not reset, so a later call that changes nothing leaves it true.
        storyChanged = true;
        m_Record.SaveState();
    }
    return changed;
}

// Adds a listed id once and doesn't save; both callers save after it has run.
void MissionProgress::CheckCompleteSpecialTask(const std::string& pId) {
    static const std::vector<std::string> special = {"N80", "N82", "N124", "N143"};
    if (std::find(special.begin(), special.end(), pId) == special.end()) {
        return;
    }
    auto& list = m_Record.specialNcMission();
    if (std::find(list.begin(), list.end(), pId) == list.end()) {
        list.push_back(pId);
    }
}

void MissionProgress::CheckHaveFashionMission(const std::vector<MissionData>& pClaimMissions) {
    for (const MissionData& mission : pClaimMissions) {
        if (mission.id != "N33") {
            continue;
        }
        for (const TaskData& task : mission.taskList) {
            if (task.missionType == MissionType::FashionGirl || task.missionType == MissionType::FashionHorse) {
                // The flag is stored under exactly this spelling, so code that reads it must use
                // the same key.
                m_Record.SetData("fashinMissionKey", true);
                return;
            }
        }
    }
}

// Types are searched in the order 0, 1, 2, so an open type 0 mission wins even if it stands later
// in the list. The pointer leads into the record's own list and must not be kept across changes to
// that list.
MissionData* MissionProgress::CheckHaveMission(MissionType pMission, ActivityType pActivity) {
    auto& missions = m_Record.missionDatas();
    for (int kind = 0; kind <= 2; ++kind) {
        for (MissionData& mission : missions) {
            if (mission.typeIndex != kind || mission.status != MissionStatus::None) {
                continue;
            }
            for (const TaskData& task : mission.taskList) {
                if (task.missionType == pMission && task.activity == pActivity) {
                    return &mission;
                }
            }
        }
    }
    return nullptr;
}

// Repeats the same test within the mission found, so it returns the first matching task whatever
// that task's status is.
TaskData* MissionProgress::CheckHaveTask(MissionType pMission, ActivityType pActivity) {
    MissionData* mission = CheckHaveMission(pMission, pActivity);
    if (mission == nullptr) {
        return nullptr;
    }
    for (TaskData& task : mission->taskList) {
        if (task.missionType == pMission && task.activity == pActivity) {
            return &task;
        }
    }
    return nullptr;
}

int MissionProgress::getMissionNumByType(const std::vector<int>& pIndexs) const {
    const auto& missions = m_Record.missionDatas();
    return static_cast<int>(std::count_if(missions.begin(), missions.end(), [&](const MissionData& m) {
        return Contains(pIndexs, m.typeIndex);
    }));
}

int MissionProgress::getMissionRemainingNumByType(const std::vector<int>& pIndexs) const {
    const auto& missions = m_Record.missionDatas();
    return static_cast<int>(std::count_if(missions.begin(), missions.end(), [&](const MissionData& m) {
        // A mission in Claim still counts as remaining; only Complete is left out.
        return Contains(pIndexs, m.typeIndex) && m.status != MissionStatus::Complete;
    }));
}

int MissionProgress::getMissionClaimNum(const std::vector<int>& pIndexs) const {
    const auto& missions = m_Record.missionDatas();
    return static_cast<int>(std::count_if(missions.begin(), missions.end(), [&](const MissionData& m) {
        return Contains(pIndexs, m.typeIndex) && m.status == MissionStatus::Claim;
    }));
}

// A negative index removes every mission. The state is saved even if nothing matched, unlike the
// two methods below, which save only after a removal.
void MissionProgress::CleanMissionByTypeIndex(int pIndex) {
    std::erase_if(m_Record.missionDatas(),
                  [pIndex](const MissionData& m) { return pIndex < 0 || m.typeIndex == pIndex; });
    m_Record.SaveState();
}

void MissionProgress::CleanMissionByCluster(const std::string& pCluster) {
    if (std::erase_if(m_Record.missionDatas(), [&](const MissionData& m) { return m.cluster == pCluster; }) > 0) {
        m_Record.SaveState();
    }
}

void MissionProgress::CleanMissionById(const std::string& pId) {
    if (std::erase_if(m_Record.missionDatas(), [&](const MissionData& m) { return m.id == pId; }) > 0) {
        m_Record.SaveState();
    }
}

} // namespace game
