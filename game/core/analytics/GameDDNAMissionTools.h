#pragma once
// GameDDNAMissionTools: the analytics ids and fields of missions and tasks: building keys, activity
// ids, the mission kind and the parameters every mission event carries. GameDDNAMisssionType is
// the (mission type, activity, building) triple an activity id is made of. Static.

#include "game/core/ActivityType.h"
#include "game/core/BuildingType.h"
#include "game/core/MissionType.h"

#include <any>
#include <map>
#include <string>

namespace game {
struct MissionData;
struct TaskData;
} // namespace game

namespace game {

struct GameDDNAMisssionType {
    game::MissionType missionType = game::MissionType::CompleteScene;
    game::ActivityType activityType = game::ActivityType::None;
    game::BuildingType buildingType = game::BuildingType::None;
};

class GameDDNAMissionTools {
public:
    using Parameters = std::map<std::string, std::any>;

    // The building's name ("Stable"); the number for a value without a name.
    static std::string GetBuildDDNAKey(game::BuildingType type);
    // The activity's name ("FeedHorse"); the number for a value without a name.
    static std::string ActivityName(game::ActivityType type);
    // The activity when there is one, else the building when there is one, else the mission type.
    static std::string GetActivityID(const GameDDNAMisssionType& type);
    static std::string GetActivityID(const game::TaskData& task);
    // "Narrative", "Daily" or "Generic" by the mission's kind, else "Activity".
    static std::string MissionKind(const game::MissionData& mission);

    // The fields of a mission event: "missionID", "missionName", "missionType" (the task type),
    // "actionType" (the kind of a notebook mission, else the task's action type), "activityType",
    // "clusterID", "missionDifficulty" ("NA" when empty), "taskID", "taskName", "isTutorial", and
    // "buildingType" (build and upgrade tasks) or "competitionLevel" (competition tasks). Without a
    // task the mission's first task stands for it.
    static void AddMissionParameters(Parameters& parameters, const game::MissionData& mission,
                                     const game::TaskData* task, bool notebookMission, bool isTutorial);
};

} // namespace game
