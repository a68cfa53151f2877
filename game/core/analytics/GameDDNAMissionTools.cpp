/*
 * Builds the mission part of an analytics event from a mission and one of its tasks. Two switches
 * name buildings and activities, GetActivityID picks the most specific name a task offers, and
 * AddMissionParameters writes the result into the caller's parameter map. The functions share no
 * state; what they produce depends on their arguments alone.
 */
#include "game/core/analytics/GameDDNAMissionTools.h"

#include "game/core/analytics/GameDDNAMissionStartedData.h"
#include "game/core/MissionData.h"

namespace game {

namespace {

// Keeps empty texts out of the events: "" becomes "NA", while any other text, even a single space,
// passes unchanged.
std::string OrNA(const std::string& text) {
    return text.empty() ? std::string("NA") : text;
}

} // namespace

// None yields the text "None", not an empty string. A caller that wants to treat None as no
// building has to test the value first, as GetActivityID does.
std::string GameDDNAMissionTools::GetBuildDDNAKey(game::BuildingType value) {
    switch (value) {
    case game::BuildingType::None:
        return "None";
    case game::BuildingType::FeedingHouse:
        return "FeedingHouse";
    case game::BuildingType::RiderHouse:
        return "RiderHouse";
    case game::BuildingType::HorseHouse:
        return "HorseHouse";
    case game::BuildingType::CleaningCenter:
        return "CleaningCenter";
    case game::BuildingType::HorseRing:
        return "HorseRing";
    case game::BuildingType::Stable:
        return "Stable";
    case game::BuildingType::RidingCenter:
        return "RidingCenter";
    case game::BuildingType::Silo:
        return "Silo";
    case game::BuildingType::Truck:
        return "Truck";
    case game::BuildingType::GreenHouse:
        return "GreenHouse";
    case game::BuildingType::Competition:
        return "Competition";
    case game::BuildingType::WaterPump:
        return "WaterPump";
    case game::BuildingType::FoodMill:
        return "FoodMill";
    case game::BuildingType::Picnic:
        return "Picnic";
    case game::BuildingType::Smith:
        return "Smith";
    case game::BuildingType::TrailRiding:
        return "TrailRiding";
    }
    // A value that matched no case ends here and is reported as its number.
    return std::to_string(static_cast<int>(value));
}

// The popup code casts a building's stored state number to this enum, so values without a name can
// arrive here. As with buildings, None gives the text "None".
std::string GameDDNAMissionTools::ActivityName(game::ActivityType value) {
    switch (value) {
    case game::ActivityType::None:
        return "None";
    case game::ActivityType::CleanComb:
        return "CleanComb";
    case game::ActivityType::CleanHair:
        return "CleanHair";
    case game::ActivityType::CleanHorseshoe:
        return "CleanHorseshoe";
    case game::ActivityType::CleanTeeth:
        return "CleanTeeth";
    case game::ActivityType::ChangeHorseshoe:
        return "ChangeHorseshoe";
    case game::ActivityType::FeedGrain:
        return "FeedGrain";
    case game::ActivityType::FeedWater:
        return "FeedWater";
    case game::ActivityType::FeedFruit:
        return "FeedFruit";
    case game::ActivityType::FeedHorse:
        return "FeedHorse";
    case game::ActivityType::TrainGirl:
        return "TrainGirl";
    case game::ActivityType::TrainHorse:
        return "TrainHorse";
    case game::ActivityType::TrainObstacle:
        return "TrainObstacle";
    case game::ActivityType::TrainRunning:
        return "TrainRunning";
    case game::ActivityType::TrainRiding:
        return "TrainRiding";
    case game::ActivityType::CleaningStable:
        return "CleaningStable";
    case game::ActivityType::StackingHay:
        return "StackingHay";
    case game::ActivityType::DressGirl:
        return "DressGirl";
    case game::ActivityType::DressHorse:
        return "DressHorse";
    case game::ActivityType::SellingPlants:
        return "SellingPlants";
    case game::ActivityType::Office:
        return "Office";
    case game::ActivityType::Car:
        return "Car";
    case game::ActivityType::Pump:
        return "Pump";
    case game::ActivityType::Picnic:
        return "Picnic";
    case game::ActivityType::Smith:
        return "Smith";
    case game::ActivityType::TrailRiding:
        return "TrailRiding";
    case game::ActivityType::Fodder1:
        return "Fodder1";
    case game::ActivityType::Fodder2:
        return "Fodder2";
    case game::ActivityType::Fodder3:
        return "Fodder3";
    case game::ActivityType::Fodder4:
        return "Fodder4";
    case game::ActivityType::Fodder5:
        return "Fodder5";
    case game::ActivityType::HorseShoe:
        return "HorseShoe";
    }
    // Fallback for numbers outside the named activities: 250, if no case has it, becomes "250".
    return std::to_string(static_cast<int>(value));
}

// The order of the tests sets the priority: activity, then building, then mission type. FeedHorse
// with Stable gives "FeedHorse"; no activity with Stable gives "Stable"; neither one on a Laundry
// task gives "Laundry". Swapping the first two tests would hide the activity of every task that
// also names a building.
std::string GameDDNAMissionTools::GetActivityID(const GameDDNAMisssionType& type) {
    if (type.activityType != game::ActivityType::None) {
        return ActivityName(type.activityType);
    }
    if (type.buildingType != game::BuildingType::None) {
        return GetBuildDDNAKey(type.buildingType);
    }
    return GameDDNAMissionStartedData::FormatName(type.missionType);
}

std::string GameDDNAMissionTools::GetActivityID(const game::TaskData& task) {
    // The braces fill the struct by position, so this order has to follow its declaration: mission
    // type, activity, building.
    return GetActivityID(GameDDNAMisssionType{task.missionType, task.activity, task.buildingType});
}

// The kind is chosen by the mission's type index: 0, 1 and 2 have their own names, and any other
// number, negative ones included, counts as "Activity".
std::string GameDDNAMissionTools::MissionKind(const game::MissionData& mission) {
    switch (mission.typeIndex) {
    case 0:
        return "Narrative";
    case 1:
        return "Daily";
    case 2:
        return "Generic";
    default:
        return "Activity";
    }
}

// Assigns through the map's operator[], so a key the caller set earlier under one of these names
// is replaced. Parameters meant to win over these must be added after this call.
void GameDDNAMissionTools::AddMissionParameters(Parameters& parameters, const game::MissionData& mission,
                                                const game::TaskData* task, bool notebookMission,
                                                bool isTutorial) {
    if (task == nullptr && !mission.taskList.empty()) {
        task = &mission.taskList.front();
    }
    parameters["missionID"] = OrNA(mission.id);
    parameters["missionName"] = OrNA(mission.ddnaName);
    parameters["clusterID"] = OrNA(mission.cluster);
    parameters["missionDifficulty"] = OrNA(mission.diffculty);
    parameters["isTutorial"] = isTutorial;
    // Only a mission with an empty task list gets here without a task. The common task keys are
    // still written, as "NA", so these events keep the same basic fields; the building and
    // competition fields are left out.
    if (task == nullptr) {
        parameters["actionType"] = notebookMission ? MissionKind(mission) : std::string("Activity");
        // The explicit std::string matters: a bare literal would be stored in the std::any as a
        // const char*, and reading it back as std::string would fail.
        parameters["missionType"] = std::string("NA");
        parameters["activityType"] = std::string("NA");
        parameters["taskID"] = std::string("NA");
        parameters["taskName"] = std::string("NA");
        return;
    }
    // A notebook mission reports its own kind, for example "Daily" for type index 1. Otherwise the
    // task's action type is used, or "NA" when that is empty.
    parameters["actionType"] = notebookMission ? MissionKind(mission) : OrNA(task->ddnaActionType);
    parameters["missionType"] = GameDDNAMissionStartedData::FormatName(task->missionType);
    parameters["activityType"] = GetActivityID(*task);
    parameters["taskID"] = OrNA(task->id);
    // Holds the same text as the mission type above, because the name comes from the task's type;
    // the task id is what tells two tasks of one type apart.
    parameters["taskName"] = GameDDNAMissionStartedData::FormatName(task->missionType);
    // These extra fields exist only for the types that use them. A building on another kind of
    // task can still show up through the activity id.
    switch (task->missionType) {
    case game::MissionType::BuildBuilding:
    case game::MissionType::UpgradeBuilding:
        parameters["buildingType"] = GetBuildDDNAKey(task->buildingType);
        break;
    case game::MissionType::Competition:
        parameters["competitionLevel"] = task->competitionLevel;
        break;
    default:
        break;
    }
}

} // namespace game
