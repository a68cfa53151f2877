#pragma once
// MPLeaderboardCacheData: what the leaderboard bridge last learnt: the finished contests, the
// player's unclaimed rewards, which contests' collect marks were read and which rewards are settled,
// and the contest rank lists once loaded. Owned by the multiplayer bridge, which replaces it with an
// empty one at start-up and after cloud data or an account switch.

#include "online/contest/game/FCRankLayerData.h"
#include "online/contest/game/FashionContestItemData.h"
#include "online/contest/game/MPRankRewardData.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace online {

struct MPLeaderboardCacheData {
    std::vector<FashionContestItemData> finishedContestList;
    std::vector<MPRankRewardData> rewardDataList;
    // Contest ids whose collect mark has been read from the server.
    std::vector<std::string> rewardRequestedList;
    // Contest ids whose reward is collected, or which have none.
    std::vector<std::string> rewardCollectedList;
    // Contest id -> the contest's rank list.
    std::map<std::string, std::shared_ptr<FCRankLayerData>> leaderData;

    bool hasReward() const { return !rewardDataList.empty(); }
    bool hasContest() const { return !finishedContestList.empty(); }

    bool ContainsContest(const std::string& contestId) const {
        return std::any_of(finishedContestList.begin(), finishedContestList.end(),
                           [&](const FashionContestItemData& contest) { return contest.id == contestId; });
    }
    bool HasRewardRequest(const std::string& contestId) const {
        return std::find(rewardRequestedList.begin(), rewardRequestedList.end(), contestId) !=
               rewardRequestedList.end();
    }
    void SetRewardRequested(const std::string& contestId) { rewardRequestedList.push_back(contestId); }
    bool HasRewardCollected(const std::string& contestId) const {
        return std::find(rewardCollectedList.begin(), rewardCollectedList.end(), contestId) !=
               rewardCollectedList.end();
    }
    // Appends without checking for duplicates.
    void SetRewardCollected(const std::string& contestId) { rewardCollectedList.push_back(contestId); }
    bool HasRewardData(const std::string& contestId) const {
        return std::any_of(rewardDataList.begin(), rewardDataList.end(),
                           [&](const MPRankRewardData& reward) { return reward.contest_id == contestId; });
    }
    // Removes the rewards of that record's contest.
    void RemoveRewardData(const MPRankRewardData& reward) {
        rewardDataList.erase(
            std::remove_if(rewardDataList.begin(), rewardDataList.end(),
                           [&](const MPRankRewardData& r) { return r.contest_id == reward.contest_id; }),
            rewardDataList.end());
    }
};

} // namespace online
