#pragma once
// ActivityMission: the analytics mission of one scene visit that plays an activity outside the
// player's notebook: the care activities ("A2" feeding, "A6" washing, "A9" the picnic, "A12"
// horseshoes, "A15" stable cleaning) and the obstacle competition ("C1"). It holds the mission
// with its one task, sets the analytics context of the scene (current task, free-play mission of
// transactions, the global data's current activity) and sends the mission's started, completed,
// failed and abandoned events through the analytics facade. It remembers whether the visit's
// mission is open (started, not yet ended), so a scene that is left sends its abandon only then.
// A plain value kept by the scene manager for the visit.

#include "game/core/ActivityType.h"
#include "game/core/MissionData.h"

#include <any>
#include <map>
#include <string>

namespace game {

class GameGlobalData;

class ActivityMission {
public:
    using Parameters = std::map<std::string, std::any>;

    // One task of mission type CompleteScene for the activity, with the given task id.
    ActivityMission(std::string missionId, std::string missionName, ActivityType activity,
                    std::string taskId = std::string());

    static constexpr const char* kCompetitionMissionId = "C1";
    static constexpr const char* kCompetitionMissionName = "Take part in a competition";
    // The competition's mission: one Competition task of the level; the ranking, when there is one
    // (1 or more), is the task's medal.
    static ActivityMission Competition(int level, int ranking = -1);

    // Whether the events also go to the notebook missions that reference the task.
    bool checkNotebook = true;
    // Whether a started event goes out again for a task that sent one before.
    bool canRepeatStarted = false;

    TaskData& task() { return mission.taskList.front(); }
    const TaskData& task() const { return mission.taskList.front(); }

    // The mission becomes the free-play mission of transactions.
    void SetFreePlay() const;
    // The task becomes the analytics' current task, the mission the free-play one and, with the
    // global data, the task's activity its current activity.
    void BeginContext(GameGlobalData* global = nullptr);

    void SendStarted(const Parameters* spend = nullptr);
    void SendCompleted(const Parameters* receive = nullptr);
    void SendFailed(const Parameters* extra = nullptr);
    void SendAbandoned(const Parameters* spend = nullptr);
    // The abandon of a visit left before its end: sent only while the mission is open.
    bool SendAbandonedIfOpen(const Parameters* spend = nullptr);
    // Started and not yet completed, failed or abandoned.
    bool IsOpen() const { return m_Open; }

    MissionData mission;

private:
    bool m_Open = false;
};

} // namespace game
