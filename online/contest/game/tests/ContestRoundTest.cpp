// One contest round across players on the local game server and its image store, through the game's
// bridges: player A enters (pictures, records, the submit function, the used outfits, one energy
// point), votes on a pair of the other players' entries (never A's own), and once the contest has
// ended on the server clock collects the reward for its rank (the collect mark, the achievements
// board, the profile point) and sees the rank list and the winner's profile. Players B and C are
// plain game-server clients with entries of their own.
#include "online/contest/game/MPContestBridge.h"
#include "online/contest/game/MPContestSubmitData.h"
#include "online/contest/game/MPLeaderboardBridge.h"
#include "online/contest/game/MPLeaderboardCacheData.h"
#include "online/contest/game/MPProfileBridge.h"
#include "online/contest/game/MPRankRewardDataTool.h"
#include "online/contest/game/PlayerOutfitDataCache.h"
#include "online/contest/game/tests/MPContestBridgeTestSupport.h"
#include "online/contest/module/VotingWorkPairResponse.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <set>

namespace contestgametest {
namespace {

class ContestRoundTest : public ContestGameFixture {
protected:
    gameserver::local::LocalGameServerOptions Options() override {
        auto options = ContestGameFixture::Options();
        serverNow_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        options.clock = [this] { return serverNow_.load(); };
        // The sessions outlive the contest's end, as a player's would who plays on that day.
        options.sessionLifetimeSeconds = 7 * 86'400;
        options.refreshLifetimeSeconds = 7 * 86'400;
        return options;
    }
    void TearDown() override {
        for (engine::Texture2D* t : textures_) {
            engine::Object::DestroyImmediate(t);
        }
        ContestGameFixture::TearDown();
    }

    // A's entry as the submit screen hands it in.
    online::MPContestSubmitData Entry(const online::FashionContestItemData& contest) {
        online::MPContestSubmitData entry;
        entry.contestData = contest;
        for (auto* slot : {&entry.texturePhoto, &entry.textureGirl, &entry.textureHorse, &entry.textureLeaderboard}) {
            textures_.push_back(engine::Texture2D::Create(4, 4));
            *slot = engine::Ref<engine::Texture2D>(textures_.back());
        }
        entry.roleData = R"({"girl":{"dress":["hat"]},"horse":{"dress":["saddle"]}})";
        entry.InitWriteData();
        return entry;
    }

    void WriteMainProfile(const std::shared_ptr<online::NakamaAuthInfo>& owner, const std::string& value) {
        auto object = std::make_shared<online::NakamaStorageData>("user_profile", "profile_main", value);
        object->set_PermissionRead(2);
        ASSERT_EQ(Await(Manager().WriteStorageWithoutBufferAsync(owner, online::ServerStorageDatas{object}))->Status(),
                  online::ResultStatus::Completed);
    }

    std::atomic<std::int64_t> serverNow_{0};
    std::vector<engine::Texture2D*> textures_;
};

TEST_F(ContestRoundTest, AnEntryAVoteAndTheRewardAcrossPlayers) {
    const std::string bob = EnterAs("contest-round-player-b", "w_bob");
    const std::string carol = EnterAs("contest-round-player-c", "w_carol");

    // A opens the contest menu and enters.
    auto menu = Await(Bridge().ContestBridge().RequestOpenContestDataAsync());
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->contestList.size(), 1u);
    EXPECT_FALSE(menu->GetPlayed(kContestId));
    const online::FashionContestItemData contest = menu->contestList.front();
    const int energyBefore = Bridge().CurrEnergyCount();
    online::MPContestSubmitData entry = Entry(contest);
    const std::string workId = entry.workID;
    auto written = Await(Bridge().ContestBridge().WriteContestWorkAsync(entry));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->Status, online::MultiplayerWriteResultStatus::Success) << written->message;
    ASSERT_TRUE(Bridge().ConsumeEnergy());
    EXPECT_EQ(Bridge().CurrEnergyCount(), energyBefore - 1);
    // The used outfits, read from the server, show the entry.
    auto& usedList = *Bridge().OutfitDataCache().PlayerData()->usedData;
    ASSERT_TRUE(Await(usedList.RequestAsync(10)));
    ASSERT_FALSE(usedList.saveList.empty());
    EXPECT_EQ(usedList.saveList.front().workData.work_id, workId);
    auto again = Await(Bridge().ContestBridge().RequestOpenContestDataAsync());
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->GetPlayed(kContestId)) << "the menu marks the contest entered";

    // A votes: the pair is B's and C's entries, and A likes B's.
    auto pair = Await(Bridge().RequestWorkPairDataAsync());
    ASSERT_TRUE(pair);
    ASSERT_EQ(pair->Result, online::VotingWorkPairRequestResult::Success) << pair->ToString();
    std::set<std::string> owners;
    int bobIndex = -1;
    for (std::size_t i = 0; i < pair->WorkPair->Works().size(); ++i) {
        owners.insert(pair->WorkPair->Works()[i]->UserId());
        if (pair->WorkPair->Works()[i]->WorkId() == "w_bob") {
            bobIndex = static_cast<int>(i);
        }
    }
    EXPECT_EQ(owners, (std::set<std::string>{bob, carol})) << "never the voter's own entry";
    ASSERT_GE(bobIndex, 0);
    const int likesBefore = Bridge().CurrEnergyLikeCount();
    Await(Bridge().OnLikeHit(pair, bobIndex, false));
    pair->ClearImages();
    EXPECT_EQ(Bridge().CurrEnergyLikeCount(), likesBefore + 1);
    EXPECT_EQ(nlohmann::json::parse(ReadValue("user_profile", "profile_awesome", bob)).value("total_likes", 0), 1);

    // The contest ends on the server clock; A collects the reward of its rank.
    serverNow_ += 2 * 86'400'000;
    AwaitVoid(Bridge().LeaderboardBridge().RequestLeaderBoardData(kContestId));
    ASSERT_TRUE(Bridge().LeaderboardCache().hasReward());
    const online::MPRankRewardData reward = Bridge().LeaderboardCache().rewardDataList.front();
    EXPECT_EQ(reward.contest_id, kContestId);
    ASSERT_TRUE(reward.performance);
    EXPECT_EQ(reward.performance->work_id, workId);
    EXPECT_GT(reward.performance->rank, 1) << "Bob's liked entry leads";
    const std::int64_t points = online::MPRankRewardDataTool::GetAchievementPoint(reward);
    ASSERT_GT(points, 0);
    auto collected = Await(Bridge().LeaderboardBridge().WriteLeaderboardRewardCollected(reward, points));
    ASSERT_TRUE(collected);
    EXPECT_EQ(collected->Status, 0) << collected->Message;
    EXPECT_FALSE(Bridge().LeaderboardCache().hasReward());
    EXPECT_TRUE(Bridge().LeaderboardCache().HasRewardCollected(kContestId));
    EXPECT_TRUE(StepUntil([&] {
        return ReadValue("user_profile", "leaderboard_achievement_point", player->UserId()) ==
               R"({"data":)" + std::to_string(points) + "}";
    })) << "the profile point follows the achievements board";

    // The next start finds the reward collected on the server.
    Bridge().InitDataCache();
    AwaitVoid(Bridge().LeaderboardBridge().RequestLeaderBoardData(kContestId));
    EXPECT_FALSE(Bridge().LeaderboardCache().hasReward());

    // The rank list leads with Bob, whose profile A opens.
    WriteMainProfile(SignIn("contest-round-player-b"), R"({"roleName":"Bob","roleLevel":12})");
    auto layer = Await(Bridge().LeaderboardBridge().RequestRankDataAsync(contest));
    ASSERT_TRUE(layer);
    ASSERT_FALSE(layer->rankDataList.empty());
    EXPECT_EQ(layer->rankDataList.front().UserID(), bob);
    auto profile = Await(Bridge().ProfileBridge().RequestProfileData(bob));
    ASSERT_TRUE(profile && profile->mainData);
    EXPECT_EQ(profile->mainData->roleName, "Bob");
    EXPECT_EQ(profile->mainData->roleLevel, 12);
}

} // namespace
} // namespace contestgametest
