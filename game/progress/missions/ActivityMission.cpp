/*
 * Builds a mission with a single task for an activity and reports its course to the analytics
 * manager. BeginContext points the manager, the transaction data and the optional global data at
 * it, and the Send methods pass on the mission and task together. The open flag ties them: a sent
 * start sets it, each ending clears it, and SendAbandonedIfOpen relies on it. Without a manager no
 * event goes out.
 */
#include "game/progress/missions/ActivityMission.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/core/GameGlobalData.h"

namespace game {

ActivityMission::ActivityMission(std::string missionId, std::string missionName, ActivityType activity,
                                 std::string taskId) {
    mission.id = std::move(missionId);
    mission.ddnaName = std::move(missionName);
    TaskData task;
    task.id = std::move(taskId);
    task.missionType = MissionType::CompleteScene;
    task.activity = activity;
    task.ddnaActionType = "Activity";
    mission.taskList.push_back(task);
}

ActivityMission ActivityMission::Competition(int level, int ranking) {
    // The constructor sets the type to CompleteScene, so it is overwritten here. With a ranking
    // below 1, such as the default -1, both medal fields keep their initial values.
    ActivityMission competition(kCompetitionMissionId, kCompetitionMissionName, ActivityType::None);
    TaskData& task = competition.task();
    task.missionType = MissionType::Competition;
    task.competitionLevel = level;
    task.final_competitionLevel = level;
    if (ranking >= 1) {
        task.competitionMedal = ranking;
        task.final_competitionMedal = ranking;
    }
    return competition;
}

void ActivityMission::SetFreePlay() const {
    game::GameDDNATransactionData::freePlayMissionId() = mission.id;
    game::GameDDNATransactionData::freePlayMissionName() = mission.ddnaName;
}

void ActivityMission::BeginContext(GameGlobalData* global) {
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        // The manager receives the address of the task inside this object, not a copy.
        manager->set_curTask(&task());
    }
    SetFreePlay();
    if (global != nullptr) {
        global->curActivityType = task().activity;
    }
}

void ActivityMission::SendStarted(const Parameters* spend) {
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        manager->SendMissionStartedDDNA(mission, task(), checkNotebook, spend, canRepeatStarted);
        // Set only when a manager took the event, so a start that was not sent is never followed
        // by an abandon from SendAbandonedIfOpen.
        m_Open = true;
    }
}

void ActivityMission::SendCompleted(const Parameters* receive) {
    m_Open = false;
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        manager->SendMissionCompletedDDNA(mission, task(), checkNotebook, receive);
    }
}

void ActivityMission::SendFailed(const Parameters* extra) {
    m_Open = false;
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        manager->SendMissionFailedDDNA(mission, task(), checkNotebook, extra);
    }
}

void ActivityMission::SendAbandoned(const Parameters* spend) {
    m_Open = false;
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        manager->SendMissionAbandonedDDNA(mission, task(), checkNotebook, spend);
    }
}

bool ActivityMission::SendAbandonedIfOpen(const Parameters* spend) {
    if (!m_Open) {
        return false;
    }
    // SendAbandoned clears the flag, so a second call returns false and sends nothing.
    SendAbandoned(spend);
    return true;
}

} // namespace game
