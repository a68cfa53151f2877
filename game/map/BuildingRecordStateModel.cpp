#include "game/map/BuildingRecordStateModel.h"

namespace game {

std::string BuildingRecordData::ToLogString() const {
    return "BuildingRecordData: " + std::to_string(states.size()) + " buildings, " +
           std::to_string(queues.size()) + " queues";
}

bool BuildingRecordStateModel::Store(BuildingRecordData record) {
    Data() = std::move(record);
    return Save();
}

} // namespace game
