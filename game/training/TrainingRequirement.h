#pragma once
// TrainingRequirement: the training requirement table: per training activity and building level,
// the job's duration, rewards and power cost, read from three sections of the activities table
// when the instance is first used. The training screens, the map's reward of a finished training
// and the building timers read a row through GetRequirementData; an activity without a row gives
// none and callers use their own defaults. One instance per engine world.

#include "game/core/ActivityType.h"
#include "game/core/CsvParser2.h"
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
    static constexpr const char* kJumpSection = "Horse Jump Activity";
    static constexpr const char* kGirlSection = "Horse Run Activity (rider)";
    static constexpr const char* kRunSection = "Horse Stamina Activity (running)";

    // Reads the three sections (an absent section leaves its map empty).
    void Init() override;

    std::map<int, TrainingRequirementStruct> JumpTrainingInfoMap;
    std::map<int, TrainingRequirementStruct> RunTrainingInfoMap;
    std::map<int, TrainingRequirementStruct> girlTrainingInfoMap;
    int jumpStartIndex = -1;
    int girlStartIndex = -1;
    int runStartIndex = -1;

    // The rows of one section: building level (cell 0, "a" or "a+"), then minutes, skill reward, xp
    // reward and power cost (0 for a missing or unreadable cell). A repeated level is logged and the
    // first row kept.
    static std::map<int, TrainingRequirementStruct> ReadSection(const GLDRows& rows, int sectionRow, int endRow,
                                                                const char* section);

    // The row of the activity's training at its building's current level: TrainObstacle jumping,
    // TrainRunning running, TrainRiding the rider's training; none for other activities or a
    // missing row.
    std::optional<TrainingRequirementStruct> GetRequirementData(ActivityType activityType);
    std::optional<TrainingRequirementStruct> GetCurJumpData();
    std::optional<TrainingRequirementStruct> GetCurRunData();
    std::optional<TrainingRequirementStruct> GetCurGirlTrainData();
};

} // namespace game
