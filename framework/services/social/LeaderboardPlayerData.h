#pragma once
// One row of a leaderboard as the framework server sends it: the player's server id, score, rank
// and name. A plain value; the leaderboard results that carry lists of it own them.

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
    // "[LeaderboardPlayerData: playerId=<id>, score=<score>, rank=<rank>, playerName=<name>]".
    std::string ToString() const {
        return "[LeaderboardPlayerData: playerId=" + std::to_string(playerId) + ", score=" +
               std::to_string(score) + ", rank=" + std::to_string(rank) + ", playerName=" + playerName + "]";
    }

    HF_JSON_FIELDS(LeaderboardPlayerData, playerId, score, rank, playerName)
};

} // namespace fw
