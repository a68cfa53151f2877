#pragma once
// The player's record of one live event (one row of the shared-state table "event_state"): best
// score, progress step, the name registered with, the leaderboard bucket the server chose and
// whether the event is over for the player. The server's registration reply has the same members.
// EventStateModel owns the loaded records.

#include "framework/data/ISharedData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>

namespace fw {

struct EventStateData : ISharedData {
    std::string id;
    std::int32_t score = 0;
    std::int32_t progressionIndex = 0;
    std::string playerName;
    std::int32_t bucket = 0;
    bool isConcluded = false;

    std::string GetTableName() const override { return "event_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    EventStateData Clone() const { return *this; }

    HF_JSON_FIELDS(EventStateData, id, score, progressionIndex, playerName, bucket, isConcluded)
};

} // namespace fw
