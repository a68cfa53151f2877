#include "game/care/CareActivityMission.h"

#include "analytics/GameDDNAManager.h"
#include "analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameGlobalData.h"

namespace game {

CareActivityMission::CareActivityMission(std::string missionId, std::string missionName, ActivityType activity) {
    mission.id = std::move(missionId);
    mission.ddnaName = std::move(missionName);
    TaskData task;
    task.id = mission.id + "_1";
    task.missionType = MissionType::CompleteScene;
    task.activity = activity;
    mission.taskList.push_back(task);
}

void CareActivityMission::BeginContext(GameGlobalData* global) {
    if (analytics::GameDDNAManager* manager = analytics::GameDDNAManager::Instance()) {
        manager->set_curTask(&mission.taskList.front());
    }
    analytics::GameDDNATransactionData::freePlayMissionId() = mission.id;
    analytics::GameDDNATransactionData::freePlayMissionName() = mission.ddnaName;
    if (global != nullptr) {
        global->curActivityType = mission.taskList.front().activity;
    }
}

void CareActivityMission::SendStarted() {
    if (analytics::GameDDNAManager* manager = analytics::GameDDNAManager::Instance()) {
        manager->SendMissionStartedDDNA(mission, mission.taskList.front(), true, nullptr, false);
    }
}

void CareActivityMission::SendCompleted() {
    if (analytics::GameDDNAManager* manager = analytics::GameDDNAManager::Instance()) {
        manager->SendMissionCompletedDDNA(mission, mission.taskList.front(), true);
    }
}

void CareActivityMission::SendAbandoned() {
    if (analytics::GameDDNAManager* manager = analytics::GameDDNAManager::Instance()) {
        manager->SendMissionAbandonedDDNA(mission, mission.taskList.front(), true);
    }
}

void CareActivityMission::SendRewardTransaction(const std::string& buttonId, const analytics::Products& received) {
    std::string& button = analytics::GameDDNATransactionData::shopButtonID();
    const std::string previous = button;
    button = buttonId;
    if (analytics::GameDDNAManager* manager = analytics::GameDDNAManager::Instance()) {
        manager->FindRelatedMissionByTask([&received](const MissionData* related, const TaskData* task) {
            analytics::GameDDNATransactionData::LunchDDNA(&received, nullptr, false, related, task);
        });
    } else {
        analytics::GameDDNATransactionData::LunchDDNA(&received, nullptr, false);
    }
    analytics::GameDDNATransactionData::shopButtonID() = previous;
}

} // namespace game
