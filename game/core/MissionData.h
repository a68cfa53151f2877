#pragma once
// MissionData: one mission of the player: its kind (typeIndex 0 narrative, 1 daily, 2 generic),
// story cluster, tasks, rewards and status. Held by value in the game record's mission list (and as
// its last finished mission), which the record stores whole; the members are its stored JSON, in
// this order.

#include "game/core/MissionStatus.h"
#include "game/core/TaskData.h"
#include "runtime/base/OrderedMap.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace game {

struct MissionData {
    std::string diffculty; // daily difficulty ("Easy", "Medium", "Hard")
    int level = -1;        // narrative: player level of the cluster
    std::string cluster = "NA";
    std::string id = "NA";
    std::string ddnaName = "NA";
    std::vector<TaskData> taskList;
    base::OrderedMap<std::string, int> rewardDic; // reward kind to amount
    std::vector<std::string> laundryClothes;
    int typeIndex = 0;
    int goCostEnergy = 0;
    int goCostCoin = 0;
    MissionStatus status = MissionStatus::None;

    // The text key of the mission's title.
    std::string title() const { return "txt_mission_title_" + id; }

    HF_JSON_FIELDS(MissionData, diffculty, level, cluster, id, ddnaName, taskList, rewardDic, laundryClothes,
                   typeIndex, goCostEnergy, goCostCoin, status)
};

} // namespace game
