#pragma once
// ProduceQueData: the production queue of one producing building (food mill, smith, water pump):
// its state and up to three slots, each a product and count with its start and end. The queue
// control owns the records; callers get the record itself and use it within the current call.

#include "game/map/BuildingType.h"
#include "runtime/base/DateTime.h"

#include <string>
#include <vector>

namespace game {

enum class ProduceState { Idle = 0, Progress = 1 };

// One slot of a production queue.
struct ProduceData {
    std::string product;
    int count = 0;
    base::DateTime startTime;
    base::DateTime endTime;
};

struct ProduceQueData {
    BuildingType Type = BuildingType::None;
    ProduceState State = ProduceState::Idle;
    std::vector<ProduceData> slots;

    // The last slot, or null when the queue is empty.
    const ProduceData* LastData() const { return slots.empty() ? nullptr : &slots.back(); }
};

} // namespace game
