#pragma once
// MPLeaderboardBridge: the leaderboard calls of the multiplayer bridge: finished contests and
// rewards into the leaderboard cache, the rank lists (one per finished contest, cached, and the
// general lists, fetched each time) with the owners' profile records, reward collection and the
// closet score. The lists and profiles are read from the game server through BaaSManager; the
// contest work (finished contests, rewards, scores) goes through the contest manager. Tests and the
// screens' tests replace the bridge on BaaSMPBridge. Main thread only.

#include "online/client/IServerLeaderboardRecord.h"
#include "online/contest/game/FCRankLayerData.h"
#include "online/contest/game/MPProfileAdapter.h"
#include "online/contest/game/MPRankRewardData.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace online {

struct MPLeaderboardCacheData;

struct MPLeaderboardWriteResult {
    // 0 Completed; anything else failed.
    int Status = 2;
    std::string Message;
    std::int64_t score = 0;
};

class MPLeaderboardBridge {
public:
    explicit MPLeaderboardBridge(MPLeaderboardCacheData* cache = nullptr) : _cache(cache) {}
    virtual ~MPLeaderboardBridge() = default;

    // Refreshes the finished contests, collect marks and reward data of the cache.
    virtual async::Task<void> RequestLeaderBoardData(std::string lastContestID);
    // A contest's rank list (top 100, then the own record beyond them), cached per contest; the
    // profile records are read again each time. Null on failure.
    virtual async::Task<std::shared_ptr<FCRankLayerData>>
    RequestRankDataAsync(FashionContestItemData contest);
    // A general leaderboard's top 5 plus the own row; not cached. Null on failure.
    virtual async::Task<std::shared_ptr<FCRankLayerData>>
    RequestRankDataAsync(FCGeneralRankConfigData config);
    // Collects a reward: on success the contest is settled in the cache, the reward leaves the
    // reward list and the contest record keeps the new achievement score.
    async::Task<std::shared_ptr<MPLeaderboardWriteResult>>
    WriteLeaderboardRewardCollected(MPRankRewardData reward, std::int64_t points);

    // The top `count` records of a leaderboard, then the player's own row when it is beyond them.
    // Null when either listing fails.
    async::Task<std::shared_ptr<FCRankLayerData>> GetRankDataAsync(std::string leaderboard_id, int count);
    // Fill each row of the list with its owner's main record (contest lists) or main and
    // latest-entry records (general lists); false when the read failed.
    async::Task<bool> UpdateEventProfileData(std::shared_ptr<FCRankLayerData> layer);
    async::Task<bool> UpdateGeneralProfileData(std::shared_ptr<FCRankLayerData> layer);
    // Reads the ids in one read and files each record under the first row of its owner.
    async::Task<bool> UpdateRankProfileData(std::shared_ptr<FCRankLayerData> layer,
                                            std::vector<NakamaStorageId> ids);
    // The player's own row shows the player's current name, level, figures and skills.
    static void UpdateOwnProfileMainData(FCRankLayerData* layerData);

    // Writes the player's closet score to "top_closet".
    virtual async::Task<std::shared_ptr<MPLeaderboardWriteResult>> WriteTopCloseScore(std::int64_t score);
    // A player's closet record; null without one or on failure.
    virtual async::Task<std::shared_ptr<IServerLeaderboardRecord>> GetTopCloseScore(std::string userID);

    void set_Cache(MPLeaderboardCacheData* cache) { _cache = cache; }
    MPLeaderboardCacheData* Cache() const { return _cache; }
    MPProfileAdapter& ProfileAdapter() { return _profileAdapter; }

    // A row for a leaderboard record: the record and its JSON read as the row's metadata (none
    // when unreadable).
    static FCRankLayerItemData MakeRow(const IServerLeaderboardRecord& record);

protected:
    virtual async::Task<std::shared_ptr<MPLeaderboardWriteResult>>
    WriteRewardToServer(const MPRankRewardData& reward, std::int64_t points);

private:
    async::Task<std::shared_ptr<MPLeaderboardWriteResult>>
    AnswerRewardWrite(async::Task<std::shared_ptr<MPLeaderboardWriteResult>> request,
                      MPRankRewardData reward);
    async::Task<std::shared_ptr<FCRankLayerData>> RequestEventRank(FashionContestItemData contest);
    async::Task<std::shared_ptr<FCRankLayerData>> RequestGeneralRank(FCGeneralRankConfigData config);

    MPLeaderboardCacheData* _cache;
    MPProfileAdapter _profileAdapter;
};

} // namespace online
