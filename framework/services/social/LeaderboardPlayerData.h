#pragma once
// One row of a live event's leaderboard as the framework server sends it: the player, the score,
// the rank and the name shown. A plain value owned by the list it came in.
#include "runtime/base/Format.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>

namespace fw {

struct LeaderboardPlayerData {
    std::int64_t playerId = 0;
    std::int32_t score = 0;
    std::int32_t rank = 0;
    std::string playerName;

    LeaderboardPlayerData Clone() const { return *this; }
    std::string ToString() const {
        return base::Format("[LeaderboardPlayerData: playerId={0}, score={1}, rank={2}, playerName={3}]",
                            playerId, score, rank, playerName);
    }

    HF_JSON_FIELDS(LeaderboardPlayerData, playerId, score, rank, playerName)
};

} // namespace fw
