#pragma once
// BuildingState: one timer of a map building, its work or its upgrade: where it stands, when it
// ends and, for the work timer, the activity running in it. A value held by its building's state
// record (BuildingStateStruct); the members are its stored JSON, in this order.

#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

namespace game {

struct BuildingState {
    enum class Status { Idle = 0, Progress = 1, Finish = 2 };
    Status State = Status::Idle;
    base::DateTime CountDownEndTime;
    int Type = 0; // the activity the building offers now

    HF_JSON_FIELDS(BuildingState, State, CountDownEndTime, Type)
};

} // namespace game
