/*
 * Keeps a mission with a single task and reports its start, completion and abandonment to the
 * analytics manager. BeginContext publishes that mission and task as the current ones. The manager
 * is looked up anew for each event, and without it the event is dropped. The two reward helpers
 * are static and do not use the stored mission.
 */
#include "game/care/CareActivityMission.h"

#include "analytics/GameDDNAManager.h"
#include "analytics/GameDDNATransactionData.h"
#include "analytics/Products.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRewardData.h"
#include "game/ui/ComFlyEffectTool.h"
#include "runtime/engine/core/Debug.h"

namespace game {

CareActivityMission::CareActivityMission(std::string missionId, std::string missionName, ActivityType activity) {
    mission.id = std::move(missionId);
    mission.ddnaName = std::move(missionName);
    // A mission id of "A2" gives the task id "A2_1". The other methods call front() on the task
    // list without a check, so it must keep at least this one task.
    TaskData task;
    task.id = mission.id + "_1";
    task.missionType = MissionType::CompleteScene;
    task.activity = activity;
    mission.taskList.push_back(task);
}

void CareActivityMission::BeginContext(GameGlobalData* global) {
    if (analytics::GameDDNAManager* manager = analytics::GameDDNAManager::Instance()) {
        // This is the address of the task inside this object; if the receiver keeps it, the object
        // must stay in place and its task list must not reallocate.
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
    // This has to be a copy: button refers to the shared string that the next line overwrites.
    const std::string previous = button;
    button = buttonId;
    if (analytics::GameDDNAManager* manager = analytics::GameDDNAManager::Instance()) {
        manager->FindRelatedMissionByTask([&received](const MissionData* related, const TaskData* task) {
            analytics::GameDDNATransactionData::LunchDDNA(&received, nullptr, false, related, task);
        });
    } else {
        // With no manager to find a related mission, the transaction still goes out, just without
        // a mission and task.
        analytics::GameDDNATransactionData::LunchDDNA(&received, nullptr, false);
    }
    analytics::GameDDNATransactionData::shopButtonID() = previous;
}

// Grants a reward through the fly tool when its bar shows, else straight into the record; either
// way the value is saved before anything is shown.
void CareActivityMission::FlyReward(const std::string& key, engine::Vector3 from, int value, float delay) {
    // A zero or negative value grants nothing, on either path.
    if (value <= 0) {
        return;
    }
    // The bar decides the path, and the return keeps the reward from being granted a second time
    // below.
    if (ComFlyEffectTool::GetFlyToUiBar(key) != nullptr) {
        ComFlyEffectTool::AddEffect(key, from, value, delay, false, true);
        return;
    }
    if (GameGoodsControl* goods = GameGoodsControl::Instance()) {
        engine::Debug::LogWarning("The " + key + " reward is granted without its bar on screen");
        GameRewardData reward;
        reward.rewardDic[key] = value;
        goods->SaveRewardData(reward);
    }
}

} // namespace game
