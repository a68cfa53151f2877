/*
 * Loads three sections of the activities table into maps keyed by building level, then answers
 * lookups from them. A lookup goes from the activity to its map and building, asks
 * BuildingStateManager for the level at that moment, and returns a copy of the row. Levels are not
 * cached, so an upgraded building gets its new row on the next call. Init must have filled the
 * maps first; until then lookups find nothing.
 */
#include "game/training/TrainingRequirement.h"
#include "game/core/PlayerAction.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/LevelBandCell.h"
#include "game/map/BuildingStateManager.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {

std::optional<TrainingRequirementStruct> RowAt(const std::map<int, TrainingRequirementStruct>& rows,
                                               BuildingType building) {
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const BuildingStateStruct* state = manager ? manager->GetBuildingStateStruct(building) : nullptr;
    // A missing manager or building state counts as level 0.
    const int level = state != nullptr ? state->Level : 0;
    // Exact match only: a level without its own row gives none and does not fall back to a lower
    // one.
    auto found = rows.find(level);
    if (found == rows.end()) {
        return std::nullopt;
    }
    return found->second;
}

int IntCellOrZero(const GLDRow& row, std::size_t index) {
    int value = 0;
    // Rows may be shorter than the full set of columns; a cell past the end reads as 0.
    if (index < row.size()) {
        base::TryParseInt(row[index], value);
    }
    return value;
}

} // namespace

void TrainingRequirement::Init() {
    GameActivitiesGLD* table = GameAssetsControl::gameActicitiesGLD();
    // Leaving here keeps the maps empty and the start indices at -1, so requests return no row.
    if (table == nullptr || !table->isLoaded()) {
        engine::Debug::LogError("TrainingRequirement->Init: the activities table is not loaded; no training rows");
        return;
    }
    jumpStartIndex = table->GetStartIndexByName(kJumpSection);
    girlStartIndex = table->GetStartIndexByName(kGirlSection);
    runStartIndex = table->GetStartIndexByName(kRunSection);
    engine::Debug::Log("TrainingRequirement->Init: jump " + std::to_string(jumpStartIndex) + ", rider " +
                       std::to_string(girlStartIndex) + ", running " + std::to_string(runStartIndex));
    const GLDRows& rows = table->all();
    auto read = [&](int start, const char* section) {
        // A negative start marks an absent section. It must be caught before the end index is
        // worked out from start + 2.
        if (start < 0) {
            return std::map<int, TrainingRequirementStruct>{};
        }
        return ReadSection(rows, start, table->GetEndIndex(start + 2, 0), section);
    };
    JumpTrainingInfoMap = read(jumpStartIndex, kJumpSection);
    RunTrainingInfoMap = read(runStartIndex, kRunSection);
    girlTrainingInfoMap = read(girlStartIndex, kGirlSection);
}

std::map<int, TrainingRequirementStruct> TrainingRequirement::ReadSection(const GLDRows& rows, int sectionRow,
                                                                          int endRow, const char* section) {
    std::map<int, TrainingRequirementStruct> result;
    // Data begins two rows below the section's own row, and endRow is included: with sectionRow 10
    // and endRow 15, rows 12 to 15 are read. The size check guards against an end beyond the
    // table.
    for (int r = sectionRow + 2; r <= endRow && r < static_cast<int>(rows.size()); ++r) {
        const GLDRow& row = rows[static_cast<std::size_t>(r)];
        // Rows with a blank first cell carry no level and are passed over without a log entry
        // here.
        if (row.empty() || row[0].empty()) {
            continue;
        }
        const std::optional<int> level = TryParseLevelBand(
            row[0], std::string("TrainingRequirement->Init: [") + section + "] row " + std::to_string(r));
        // A label that yields no level drops just this row; the rest of the section is still read.
        if (!level) {
            continue;
        }
        TrainingRequirementStruct data;
        data.BuildingLevel = *level;
        data.ActiveTime = IntCellOrZero(row, 1);
        data.SkillReward = IntCellOrZero(row, 2);
        data.XpReward = IntCellOrZero(row, 3);
        // The section and the row's label go along with the number. EnergyCost and CoinsCost have
        // no column here and stay 0.
        data.PowerCost = CostFromCell(IntCellOrZero(row, 4), section, row[0]);
        // emplace leaves an existing key alone, which is what keeps the first row when a level
        // repeats.
        if (!result.emplace(data.BuildingLevel, data).second) {
            engine::Debug::LogError(std::string("TrainingRequirement->Init: [") + section + "] repeats level " +
                                    std::to_string(data.BuildingLevel) + "; the first row is kept");
        }
    }
    return result;
}

std::optional<TrainingRequirementStruct> TrainingRequirement::GetCurJumpData() {
    // Jumping and running both follow the horse ring's level, so upgrading that one building moves
    // both to new rows.
    return RowAt(JumpTrainingInfoMap, BuildingType::HorseRing);
}

std::optional<TrainingRequirementStruct> TrainingRequirement::GetCurRunData() {
    return RowAt(RunTrainingInfoMap, BuildingType::HorseRing);
}

std::optional<TrainingRequirementStruct> TrainingRequirement::GetCurGirlTrainData() {
    // The rider's training depends on the riding centre instead, independent of the horse ring.
    return RowAt(girlTrainingInfoMap, BuildingType::RidingCenter);
}

std::optional<TrainingRequirementStruct> TrainingRequirement::GetRequirementData(ActivityType activityType) {
    switch (activityType) {
    case ActivityType::TrainObstacle:
        return GetCurJumpData();
    case ActivityType::TrainRunning:
        return GetCurRunData();
    case ActivityType::TrainRiding:
        return GetCurGirlTrainData();
    // Other activities have no section in this table, so the caller gets an empty result and must
    // handle it.
    default:
        return std::nullopt;
    }
}

} // namespace game
