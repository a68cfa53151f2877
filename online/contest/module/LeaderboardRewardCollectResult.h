#pragma once
// LeaderboardRewardCollectResult: a reward claim's outcome with the player's achievement score
// the leaderboard answered (0 when none).

#include "online/contest/module/BaaSMPResultInfo.h"

#include <cstdint>

namespace online {

struct LeaderboardRewardCollectResult : BaaSMPResultInfo {
    std::int64_t score = 0;
};

} // namespace online
