#pragma once
// MPLeaderboardBridge: the leaderboard calls of the multiplayer bridge: finished contests and
// rewards into the leaderboard cache, rank pages, reward claims. Until the contest server client
// exists every call answers "no data"; the server layer and tests replace the bridge on
// BaaSMPBridge. Main thread only.

#include "online/contest/game/FCRankLayerData.h"
#include "online/contest/game/MPRankRewardData.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>
#include <string>

namespace online {

struct MPLeaderboardCacheData;

struct MPLeaderboardWriteResult {
    // 0 Completed; anything else failed.
    int Status = 2;
    std::int64_t score = 0;
};

class MPLeaderboardBridge {
public:
    explicit MPLeaderboardBridge(MPLeaderboardCacheData* cache = nullptr) : _cache(cache) {}
    virtual ~MPLeaderboardBridge() = default;

    // Refreshes the finished contests, reward status and reward data of the cache.
    virtual async::Task<void> RequestLeaderBoardData(std::string contestId);
    // A contest's rank layer (top 100, then the own record beyond them); null on failure.
    virtual async::Task<std::shared_ptr<FCRankLayerData>> RequestRankDataAsync(FashionContestItemData contest);
    // A general leaderboard's top 5; null on failure.
    virtual async::Task<std::shared_ptr<FCRankLayerData>> RequestRankDataAsync(FCGeneralRankConfigData config);
    // Writes the reward score; on success the reward leaves the cache's reward list.
    async::Task<std::shared_ptr<MPLeaderboardWriteResult>> WriteLeaderboardRewardCollected(MPRankRewardData reward,
                                                                                            std::int64_t points);

    // Writes the player's closet score to "top_closet"; without a server a failed result.
    virtual async::Task<std::shared_ptr<MPLeaderboardWriteResult>> WriteTopCloseScore(std::int64_t score);

    void set_Cache(MPLeaderboardCacheData* cache) { _cache = cache; }
    MPLeaderboardCacheData* Cache() const { return _cache; }

protected:
    virtual async::Task<std::shared_ptr<MPLeaderboardWriteResult>> WriteRewardToServer(const MPRankRewardData& reward,
                                                                                        std::int64_t points);

private:
    async::Task<std::shared_ptr<MPLeaderboardWriteResult>> AnswerRewardWrite(
        async::Task<std::shared_ptr<MPLeaderboardWriteResult>> request, std::string contestId);

    MPLeaderboardCacheData* _cache;
};

} // namespace online
