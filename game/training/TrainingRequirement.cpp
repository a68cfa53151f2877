#include "game/training/TrainingRequirement.h"

#include "game/map/BuildingStateManager.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

std::optional<TrainingRequirementStruct> RowAt(const std::map<int, TrainingRequirementStruct>& rows,
                                               BuildingType building) {
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const BuildingStateStruct* state = manager ? manager->GetBuildingStateStruct(building) : nullptr;
    const int level = state != nullptr ? state->Level : 0;
    auto found = rows.find(level);
    if (found == rows.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

std::optional<TrainingRequirementStruct> TrainingRequirement::GetRequirementData(ActivityType activityType) {
    switch (activityType) {
    case ActivityType::TrainObstacle:
        return RowAt(JumpTrainingInfoMap, BuildingType::HorseRing);
    case ActivityType::TrainRunning:
        return RowAt(RunTrainingInfoMap, BuildingType::HorseRing);
    case ActivityType::TrainRiding:
        return RowAt(girlTrainingInfoMap, BuildingType::RidingCenter);
    default:
        return std::nullopt;
    }
}

} // namespace game
