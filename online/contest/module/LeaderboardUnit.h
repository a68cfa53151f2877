#pragma once
// LeaderboardUnit: keeps the device's knowledge of finished contests, collect marks and reward
// data up to date, collects rewards into the achievements leaderboard and writes and reads the
// closet score. Keeps no state; the knowledge lives behind the leaderboard adapter.

#include "online/client/IServerLeaderboardRecord.h"
#include "online/client/IServerLeaderboardRecordInfo.h"
#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/module/LeaderboardRewardCollectResult.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online {

class LeaderboardUnit {
public:
    using ContestList = std::vector<FashionContestItemData>;

    async::Task<void> RequestLeaderBoardData(std::string lastContestID);
    // None when the function failed or its data held no list.
    async::Task<std::optional<ContestList>> RequestFinishedContestList();
    async::Task<void> RequestRewardCollectStatus(std::optional<ContestList> list);
    async::Task<void> RequestRewardData(std::optional<ContestList> list);
    // Marks contest id's reward collected and adds score to the achievements leaderboard; the
    // result's score is the leaderboard's answer. When the score write fails the mark is taken
    // back, so that the reward can be collected again.
    async::Task<LeaderboardRewardCollectResult> WriteRewardScore(std::string id, std::int64_t score);
    async::Task<std::shared_ptr<IServerLeaderboardRecordInfo>> WriteTopCloseScore(std::int64_t score);
    // Null when the player has no closet record or the list failed.
    async::Task<std::shared_ptr<IServerLeaderboardRecord>> GetTopCloseScore(std::string userID);
};

} // namespace online
