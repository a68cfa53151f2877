// The device's leaderboard knowledge behind the contest module: reward data from the rewards
// function put before the rewards already held, bad reward records skipped, the collect and request
// marks, and the cache the multiplayer bridge holds at the time of each call.

#include "online/contest/game/MPLeaderboardAdapter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/MPLeaderboardCacheData.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Works on the bridge's cache without a server: the reward data is handed in as text.
class MPLeaderboardAdapterTest : public hftest::EngineFixture {
protected:
    // Asks the bridge on each call instead of keeping a reference, because InitDataCache can put a
    // new cache in place of the old one.
    online::MPLeaderboardCacheData& Cache() { return online::BaaSMPBridge::Instance()->LeaderboardCache(); }
    // Sets just the contest id, the one field by which the tests tell rewards apart.
    static online::MPRankRewardData Reward(const std::string& contest) {
        online::MPRankRewardData reward;
        reward.contest_id = contest;
        return reward;
    }
    std::vector<std::string> CachedRewards() {
        std::vector<std::string> ids;
        for (const auto& reward : Cache().rewardDataList) {
            ids.push_back(reward.contest_id);
        }
        return ids;
    }
    // One adapter serves the whole test, also across a rebuilt cache.
    online::MPLeaderboardAdapter adapter;
};

TEST_F(MPLeaderboardAdapterTest, RewardDataGoesBeforeTheHeldRewardsAndBadRecordsAreSkipped) {
    struct Case {
        const char* name;
        const char* data;
        std::vector<std::string> rewards;
    };
    // In the last case the first record has a number as contest id, the second has text where the
    // rewards array belongs and the fourth has no contest id, so only c5 is left. It has no
    // rewards field at all, as c3 in the first case: the field may be absent but not of the wrong
    // type.
    const Case cases[] = {
        {"two rewards in the given order",
         R"({"list":[{"contest_id":"c2","performance":{"work_id":"w","likes":4,"rank":1},)"
         R"("rewards":[{"type":"fashionContestPoint","amount":30}]},{"contest_id":"c3"}]})",
         {"c2", "c3", "held"}},
        {"no list", R"({"other":[{"contest_id":"c9"}]})", {"held"}},
        {"list that is not an array", R"({"list":{"contest_id":"c9"}})", {"held"}},
        {"not JSON", "{\"list\":[", {"held"}},
        {"a bad record among good ones",
         R"({"list":[{"contest_id":5},{"contest_id":"c4","rewards":"x"},)"
         R"({"contest_id":"c5"},{"rewards":[]}]})",
         {"c5", "held"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from one held reward, because AddRewardData changes the shared cache.
        // That "held" is still last afterwards shows that bad input does not cost rewards already
        // there.
        Cache().rewardDataList = {Reward("held")};
        adapter.AddRewardData(c.data);
        EXPECT_EQ(CachedRewards(), c.rewards);
    }
    Cache().rewardDataList = {Reward("held")};
    // Runs the first case again, since the loop ends with the rewards of the last one. Index 0 is
    // then c2, the record that carries a performance.
    adapter.AddRewardData(cases[0].data);
    ASSERT_TRUE(Cache().rewardDataList[0].performance);
    EXPECT_EQ(Cache().rewardDataList[0].performance->likes, 4);
    EXPECT_TRUE(adapter.HasRewardData("c3"));
    EXPECT_FALSE(adapter.HasRewardData("c9"));
}

// Sets contests and marks through the adapter, rebuilds the bridge's cache and asks the same
// adapter again.
TEST_F(MPLeaderboardAdapterTest, MarksAndContestsLiveInTheBridgesCurrentCache) {
    online::FashionContestItemData contest;
    contest.id = "c1";
    adapter.set_FinishedContests({contest});
    adapter.SetRewardRequested("c1");
    adapter.SetRewardCollected("c1");
    EXPECT_TRUE(adapter.ContainsContest("c1"));
    EXPECT_FALSE(adapter.ContainsContest("c2"));
    EXPECT_TRUE(adapter.HasRewardRequested("c1"));
    EXPECT_TRUE(adapter.HasRewardCollected("c1"));
    // A mark counts for its own contest only; c2 was never marked.
    EXPECT_FALSE(adapter.HasRewardCollected("c2"));
    ASSERT_EQ(adapter.FinishedContests().size(), 1u);
    EXPECT_TRUE(Cache().hasContest());

    // A rebuilt cache starts empty, and the adapter works on it at once.
    online::BaaSMPBridge::Instance()->InitDataCache();
    // If the adapter had kept the old cache, c1 would still be found here and its marks would
    // still be set.
    EXPECT_TRUE(adapter.FinishedContests().empty());
    EXPECT_FALSE(adapter.HasRewardRequested("c1"));
    EXPECT_FALSE(adapter.HasRewardCollected("c1"));
    EXPECT_FALSE(Cache().hasContest());
    EXPECT_FALSE(Cache().hasReward());
}

} // namespace
