#include "online/contest/game/MPLeaderboardBridge.h"

#include "online/contest/game/MPLeaderboardCacheData.h"

#include <algorithm>

namespace online {

async::Task<void> MPLeaderboardBridge::RequestLeaderBoardData(std::string) {
    return async::Task<void>::CompletedTask();
}

async::Task<std::shared_ptr<FCRankLayerData>> MPLeaderboardBridge::RequestRankDataAsync(FashionContestItemData) {
    return async::Task<std::shared_ptr<FCRankLayerData>>::FromResult(nullptr);
}

async::Task<std::shared_ptr<FCRankLayerData>> MPLeaderboardBridge::RequestRankDataAsync(FCGeneralRankConfigData) {
    return async::Task<std::shared_ptr<FCRankLayerData>>::FromResult(nullptr);
}

async::Task<std::shared_ptr<MPLeaderboardWriteResult>> MPLeaderboardBridge::WriteTopCloseScore(std::int64_t) {
    return async::Task<std::shared_ptr<MPLeaderboardWriteResult>>::FromResult(
        std::make_shared<MPLeaderboardWriteResult>());
}

async::Task<std::shared_ptr<MPLeaderboardWriteResult>> MPLeaderboardBridge::WriteRewardToServer(
    const MPRankRewardData&, std::int64_t) {
    return async::Task<std::shared_ptr<MPLeaderboardWriteResult>>::FromResult(
        std::make_shared<MPLeaderboardWriteResult>());
}

async::Task<std::shared_ptr<MPLeaderboardWriteResult>> MPLeaderboardBridge::WriteLeaderboardRewardCollected(
    MPRankRewardData reward, std::int64_t points) {
    return AnswerRewardWrite(WriteRewardToServer(reward, points), reward.contest_id);
}

async::Task<std::shared_ptr<MPLeaderboardWriteResult>> MPLeaderboardBridge::AnswerRewardWrite(
    async::Task<std::shared_ptr<MPLeaderboardWriteResult>> request, std::string contestId) {
    std::shared_ptr<MPLeaderboardWriteResult> result = co_await request;
    if (result && result->Status == 0 && _cache) {
        auto& list = _cache->rewardDataList;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&contestId](const MPRankRewardData& r) { return r.contest_id == contestId; }),
                   list.end());
    }
    co_return result;
}

} // namespace online
