#pragma once
// ProduceQueData: the production queue of one producing building (food mill, smith, water pump):
// its state and up to three slots, each a product and count with its start and end. The queue
// control owns the records; callers get the record itself and use it within the current call. The
// members are the queue's stored JSON, in this order.

#include "game/core/BuildingType.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace game {

// Progress: the queue holds slots (running, or done and waiting for room in the silo).
enum class ProduceState { Idle = 0, Progress = 1 };

// One slot of a production queue.
struct ProduceData {
    int activity = 0; // the recipe's activity (ActivityType)
    std::string product;
    int count = 0;
    base::DateTime startTime;
    base::DateTime endTime;

    HF_JSON_FIELDS(ProduceData, activity, product, count, startTime, endTime)
};

struct ProduceQueData {
    static constexpr int MaxSlots = 3;

    BuildingType Type = BuildingType::None;
    ProduceState State = ProduceState::Idle;
    std::vector<ProduceData> slots;

    // The last slot, or null when the queue is empty.
    const ProduceData* LastData() const { return slots.empty() ? nullptr : &slots.back(); }

    HF_JSON_FIELDS(ProduceQueData, Type, State, slots)
};

} // namespace game
