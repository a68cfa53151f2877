#pragma once
// MPLeaderboardCacheData: what the leaderboard bridge last learnt: the finished contests and the
// unclaimed rewards. Owned by the multiplayer bridge.

#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPRankRewardData.h"

#include <vector>

namespace online {

struct MPLeaderboardCacheData {
    std::vector<FashionContestItemData> finishedContestList;
    std::vector<MPRankRewardData> rewardDataList;

    bool hasReward() const { return !rewardDataList.empty(); }
};

} // namespace online
