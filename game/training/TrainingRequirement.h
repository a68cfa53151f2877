#pragma once
// TrainingRequirement: the training requirement table: per training activity and building level,
// the job's duration, rewards and power cost. The map's reward of a finished training and the
// building timers read a row through GetRequirementData; an activity without a row gives none and
// callers use their own defaults. One instance per engine world.

#include "game/core/ActivityType.h"
#include "game/core/SingletonTool.h"

#include <map>
#include <optional>

namespace game {

struct TrainingRequirementStruct {
    int BuildingLevel = 0;
    int ActiveTime = 0; // minutes
    int SkillReward = 0;
    int XpReward = 0;
    int PowerCost = 0;
    int EnergyCost = 0;
    int CoinsCost = 0;
};

class TrainingRequirement : public SingletonTool<TrainingRequirement> {
public:
    void Init() override {}

    std::map<int, TrainingRequirementStruct> JumpTrainingInfoMap;
    std::map<int, TrainingRequirementStruct> RunTrainingInfoMap;
    std::map<int, TrainingRequirementStruct> girlTrainingInfoMap;

    // The row of the activity's training at its building's current level: TrainObstacle jumping,
    // TrainRunning running, TrainRiding the rider's training; none for other activities or a
    // missing row.
    std::optional<TrainingRequirementStruct> GetRequirementData(ActivityType activityType);
};

} // namespace game
