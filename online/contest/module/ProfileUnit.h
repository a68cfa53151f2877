#pragma once
// ProfileUnit: reads players' public profile objects through the game's profile adapter and keeps
// the player's achievement point object in step with the achievements leaderboard. Keeps no state.

#include "online/client/IServerStorageWriteInfo.h"
#include "online/contest/module/IProfileAdapter.h"
#include "online/contest/module/IProfileData.h"
#include "online/contest/module/LeaderboardRewardCollectResult.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace online {

class ProfileUnit {
public:
    // BaaSMPManager's adapter's profile adapter, read anew at each use; null without an adapter.
    std::shared_ptr<IProfileAdapter> Adapter() const;

    // Null when the read failed, found nothing, or the value could not be read.
    async::Task<std::shared_ptr<IProfileMainData>> RequestProfileMainData(std::string userID);
    async::Task<std::shared_ptr<IProfileWorkData>> RequestProfileWorkData(std::string userID);
    async::Task<std::shared_ptr<IProfileAwesomeData>> RequestProfileAwesomeData(std::string userID);
    async::Task<std::shared_ptr<IPlayerProfileData>> RequestPlayerProfileData(std::string userID);
    // The player's own achievement score (Cancelled with 0 when it can't be had); the point object
    // is brought in line without waiting.
    async::Task<LeaderboardRewardCollectResult> UpdateLeaderboardAchievement();
    // Rewrites the own point object when it holds another score.
    async::Task<void> UpdateLeaderboardAchievementPoint(std::int64_t score);
    // Writes the own point object ({"data":score}, readable by anyone).
    async::Task<std::shared_ptr<IServerStorageWriteInfo>> WriteLeaderboardAchievementPoint(std::int64_t score);
};

} // namespace online
