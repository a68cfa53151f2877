/*
 * Replaces and saves the building record as a whole and sums it up for the log.
 */
#include "game/map/BuildingRecordStateModel.h"

#include "framework/data/LooseCommit.h"

namespace game {

namespace {
// Its saves commit inside one player action (LooseCommit.h).
[[maybe_unused]] const bool kBuildingRecordCountsAsOwned = fw::CountAsOwned("BuildingRecordState");
} // namespace

std::string BuildingRecordData::ToLogString() const {
    return "BuildingRecordData: " + std::to_string(states.size()) + " buildings, " +
           std::to_string(queues.size()) + " queues";
}

bool BuildingRecordStateModel::Store(BuildingRecordData record) {
    // Save writes what Data() holds, so the new record has to be in place first.
    Data() = std::move(record);
    return Save();
}

} // namespace game
