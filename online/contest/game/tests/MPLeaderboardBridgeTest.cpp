// The leaderboard bridge against the local game server: rank lists with the player's own row
// beyond the top rows, the contest list cached and its profiles read again, the general lists with
// the owners' latest entries, the own row showing the player's current values, failed listings and
// profile reads, reward collection into the cache and the contest record, and the closet score.

#include "online/contest/game/MPLeaderboardBridge.h"
#include "game/core/GameRecordStateModel.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/contest/game/MPLeaderboardCacheData.h"
#include "online/contest/game/MPRankRewardDataTool.h"
#include "online/contest/game/tests/MPLeaderboardBridgeSupport.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"

#include "testing/servers/gameserver/ContestFunctions.h"

#include <gtest/gtest.h>

#include <chrono>

#include <string>
#include <vector>

namespace mpleaderboardtest {
namespace {

// The failed-listing test spells this name out in its routes, so the two have to change together.
constexpr const char* kBoard = "top_likes_month";

class MPLeaderboardBridgeTest : public ContestServerTest {
protected:
    // Looked up through the bridge at each use, so nothing is held across a second InitDataCache()
    // call.
    online::MPLeaderboardBridge& Boards() { return Bridge().LeaderboardBridge(); }
    online::MPLeaderboardCacheData& Cache() { return Bridge().LeaderboardCache(); }

    // Players "p1".."pN" with scores 100, 90, ... on the board, each with a main record named after
    // them; their user ids in rank order.
    std::vector<std::string> SeedPlayers(const std::string& board, int count, bool withWork = false) {
        // Scores fall by ten per player (i = 1 gives 100, i = 6 gives 50), so sign-in order and
        // rank order are the same. The device ids depend only on i, so a second call in one test
        // puts the same players on another board.
        std::vector<std::string> ids;
        for (int i = 1; i <= count; ++i) {
            auto player = SignIn("contest-player-device-" + std::to_string(i));
            const std::string name = "p" + std::to_string(i);
            // For i = 1 the metadata is
            // {"work_id":"w1","work_url":"players/p1/w.jpg","avatar_url":"a"}.
            WriteScore(player, board, 100 - 10 * (i - 1),
                       R"({"work_id":"w)" + std::to_string(i) + R"(","work_url":"players/)" + name +
                           R"(/w.jpg","avatar_url":"a"})");
            // The level is written without quotes, as a number; a string in its place makes the
            // whole main record unreadable, as the test of bad records shows.
            WriteProfile(player, "profile_main",
                         R"({"id":")" + player->UserId() + R"(","roleName":")" + name + R"(","roleLevel":)" +
                             std::to_string(i) + "}");
            if (withWork) {
                // "latest-p1" differs on purpose from the "w1" in the board metadata, so a test
                // can tell which of the two sources a row took its work from.
                WriteProfile(player, "profile_work", R"({"workID":"latest-)" + name + R"(","workUrl":"u"})");
            }
            ids.push_back(player->UserId());
        }
        return ids;
    }

    // Keeps the order of the rows, so one comparison checks both who is listed and in which rank
    // order.
    static std::vector<std::string> Owners(const online::FCRankLayerData& layer) {
        std::vector<std::string> owners;
        for (const auto& row : layer.rankDataList) {
            owners.push_back(row.UserID());
        }
        return owners;
    }
    static std::string RoleName(const online::FCRankLayerItemData& row) {
        return row.profileRankData && row.profileRankData->mainData ? row.profileRankData->mainData->roleName
                                                                    : std::string("<none>");
    }

    online::FashionContestItemData Contest(const std::string& id) {
        // The board is created here with its rules before scores are written: descending, so the
        // highest score ranks first, and keeping a player's best score. Contest "c1" gets the
        // board "contest_board_c1".
        server->Store().CreateLeaderboard("contest_board_" + id, gameserver::local::SortOrder::Descending,
                                          gameserver::local::LeaderboardOperator::Best);
        online::FashionContestItemData contest;
        contest.id = id;
        contest.name = "Contest " + id;
        contest.leaderboard_id = "contest_board_" + id;
        return contest;
    }
};

TEST_F(MPLeaderboardBridgeTest, TheOwnRowFollowsTheTopRowsOnlyWhenItIsBeyondThem) {
    struct Case {
        const char* name;
        std::int64_t ownScore; // none below 0
        int count;
        bool ownAppended;
    };
    // The others hold 100, 90 and 80. With 5 the player is fourth, so a top 2 grows to three rows;
    // with 95 the player is second and already inside the top 3; without a record the top 2 stays
    // at two rows. The score rises from 5 to 95, so the second write takes effect whether a board
    // keeps the best or the latest score.
    const Case cases[] = {
        {"own rank 4 beyond the top 2", 5, 2, true},
        {"own rank 2 among the top 3", 95, 3, false},
        {"no own record", -1, 2, false},
    };
    const std::vector<std::string> others = SeedPlayers(kBoard, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ownScore >= 0) {
            WriteScore(own, kBoard, c.ownScore);
        } else {
            // The cases share one board, so the 95 of the case before has to be removed or the
            // player would still be ranked second.
            Await(Manager().DeleteLeaderboardRecordAsync(kBoard, own));
        }
        auto layer = Await(Boards().GetRankDataAsync(kBoard, c.count));
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->id, kBoard);
        ASSERT_EQ(layer->rankDataList.size(), static_cast<std::size_t>(c.count + (c.ownAppended ? 1 : 0)));
        const auto& last = layer->rankDataList.back();
        // Compares two truths, so it checks both directions: the player is last when appended, and
        // somebody else is last when not. In the second case the last row is the 90, with the
        // player one above it.
        EXPECT_EQ(last.UserID() == own->UserId(), c.ownAppended);
        if (c.ownAppended) {
            // The appended row keeps its rank on the board: it is the third row of the list but
            // has rank 4.
            EXPECT_EQ(last.rankData->rank, 4);
            EXPECT_EQ(last.rankData->score, c.ownScore);
        }
        // No case gives the player more than 100, so the first row is "p1" throughout.
        EXPECT_EQ(layer->rankDataList.front().UserID(), others.front());
        ASSERT_TRUE(layer->rankDataList.front().rankMetadata);
        EXPECT_EQ(layer->rankDataList.front().rankMetadata->work_id, "w1");
        EXPECT_EQ(layer->rankDataList.front().ProfileWorkUrl(), "players/p1/w.jpg");
        // No profile is read here, so both URLs can only come from the metadata of the board
        // record.
        EXPECT_EQ(layer->rankDataList.front().EventWorkUrl(), std::optional<std::string>("players/p1/w.jpg"));
        EXPECT_FALSE(layer->rankDataList.front().RoleName()) << "no profile read for a bare listing";
    }
}

TEST_F(MPLeaderboardBridgeTest, AFailedListingGivesNoListEvenWhenOnlyTheOwnRowFailed) {
    SeedPlayers(kBoard, 2);
    // Ranks the player third while only one row is asked for, so the list needs a second request
    // for the own row.
    WriteScore(own, kBoard, 1);
    // The first route fails the listing itself; the second lets the listing succeed and fails the
    // lookup of the player's record, where the asterisk stands for the user id.
    const char* routes[] = {"GET /v2/leaderboard/top_likes_month",
                            "GET /v2/leaderboard/top_likes_month/owner/*"};
    for (const char* route : routes) {
        SCOPED_TRACE(route);
        // The request under test uses the fault up; were it still pending, the final read below
        // would fail too.
        server->Faults().FailNext(route, 400);
        EXPECT_FALSE(Await(Boards().GetRankDataAsync(kBoard, 1)));
    }
    EXPECT_TRUE(Await(Boards().GetRankDataAsync(kBoard, 1)))
        << "the board reads again once the faults are gone";
}

TEST_F(MPLeaderboardBridgeTest, AContestListIsCachedWithItsProfilesAndTheOwnRowShowsCurrentValues) {
    const online::FashionContestItemData contest = Contest("c1");
    const std::vector<std::string> others = SeedPlayers(contest.leaderboard_id, 2);
    // 50 is below the seeded 100 and 90, so the player is expected as the third and last row.
    WriteScore(own, contest.leaderboard_id, 50);
    WriteProfile(own, "profile_main", R"({"roleName":"Old Name","roleLevel":1})");
    // The device's name and level are made to differ from the stored "Old Name" and 1, so the row
    // shows which source won.
    game::RoleData rider;
    rider.name = "Riley";
    binder().GetInstance<game::GameRecordStateModel>()->set_girl0(rider);
    binder().GetInstance<game::GameRecordStateModel>()->set_level(12);

    auto first = Await(Boards().RequestRankDataAsync(contest));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Contest c1");
    ASSERT_TRUE(first->contestData);
    EXPECT_EQ(first->contestData->id, "c1");
    // The player has a place among the listed rows and must appear once, not a second time as an
    // appended row.
    EXPECT_EQ(Owners(*first), (std::vector<std::string>{others[0], others[1], own->UserId()}));
    EXPECT_EQ(RoleName(first->rankDataList[0]), "p1");
    EXPECT_EQ(RoleName(first->rankDataList[1]), "p2");
    const auto& ownMain = first->rankDataList[2].profileRankData->mainData;
    EXPECT_EQ(ownMain->roleName, "Riley") << "the own row shows the current name, not the stored one";
    EXPECT_EQ(ownMain->roleLevel, 12);
    // The cache is keyed by the contest's id, not by its leaderboard id.
    ASSERT_TRUE(Cache().leaderData.count("c1"));

    // The second request reads no leaderboard (a failing one would give no list), only the profiles.
    WriteProfile(SignIn("contest-player-device-1"), "profile_main", R"({"roleName":"p1 renamed"})");
    // Two faults are enough for a listing and an own-row lookup, so a request that still went to
    // the board would come back without a list.
    server->Faults().FailNext("/v2/leaderboard/*", 400, 2);
    auto second = Await(Boards().RequestRankDataAsync(contest));
    ASSERT_TRUE(second);
    EXPECT_EQ(Owners(*second), Owners(*first));
    // The rows come from the cache but the name is the new one, so the profiles were read again.
    EXPECT_EQ(RoleName(second->rankDataList[0]), "p1 renamed");

    // A failed profile read leaves the cached list as it was; a new list is not kept.
    server->Faults().Clear();
    // Nakama reads storage with POST and writes it with PUT, so this fault hits only the profile
    // read. The leaderboard faults had to be cleared first: the second request left them unused,
    // and they would have hit the work on "c2" below.
    server->Faults().FailNext("POST /v2/storage", 400);
    auto third = Await(Boards().RequestRankDataAsync(contest));
    ASSERT_TRUE(third);
    // The failed read must not wipe the names that the second request put in the cached rows.
    EXPECT_EQ(RoleName(third->rankDataList[0]), "p1 renamed");
    const online::FashionContestItemData other = Contest("c2");
    SeedPlayers(other.leaderboard_id, 1);
    // Set after the seeding, so that the request for "c2" is the one that meets it. With no
    // earlier list to fall back on, the answer is empty, and leaving it out of the cache lets a
    // later request start over.
    server->Faults().FailNext("POST /v2/storage", 400);
    EXPECT_FALSE(Await(Boards().RequestRankDataAsync(other)));
    EXPECT_FALSE(Cache().leaderData.count("c2"));
}

TEST_F(MPLeaderboardBridgeTest, AGeneralListShowsFiveRowsWithTheirLatestEntriesAndTheOwnRow) {
    // Six others score 100 down to 50 and the player scores 1, so the player is seventh and "p6"
    // is cut off between the top five and the own row.
    SeedPlayers(kBoard, 6, true);
    WriteScore(own, kBoard, 1);
    WriteProfile(own, "profile_main", R"({"roleName":"me"})");
    online::FCGeneralRankConfigData config{kBoard, "Top Liked of the Month", 1};
    auto layer = Await(Boards().RequestRankDataAsync(config));
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->name, "Top Liked of the Month");
    EXPECT_EQ(layer->index, 1);
    // Five top rows and the appended own row.
    ASSERT_EQ(layer->rankDataList.size(), 6u);
    EXPECT_EQ(layer->rankDataList.back().UserID(), own->UserId());
    // Stops before the sixth row, which is the player's and has no work record.
    for (int i = 0; i < 5; ++i) {
        const auto& row = layer->rankDataList[i];
        ASSERT_TRUE(row.profileRankData && row.profileRankData->workData) << i;
        EXPECT_EQ(row.profileRankData->workData->workID, "latest-p" + std::to_string(i + 1));
        EXPECT_EQ(row.profileRankData->userID, row.UserID());
    }
    // The general list takes the work from the owner's profile, "latest-p1", and not from the "w1"
    // in the board metadata.
    EXPECT_EQ(layer->rankDataList[0].GeneralWorkID(), std::optional<std::string>("latest-p1"));
    EXPECT_EQ(layer->rankDataList[0].RoleName(), std::optional<std::string>("p1"));
    // The player stored a main record only, so the row has a profile whose work part is empty.
    EXPECT_FALSE(layer->rankDataList.back().profileRankData->workData) << "the player has no entry yet";
    EXPECT_FALSE(layer->rankDataList.back().GeneralWorkUrl());
    EXPECT_EQ(layer->rankDataList.back().RoleName(), std::optional<std::string>("me"));
    EXPECT_FALSE(Cache().leaderData.count(kBoard)) << "general lists are not cached";
}

TEST_F(MPLeaderboardBridgeTest, RowsWithBadOrMissingRecordsKeepNoProfileAndTheRestStillReads) {
    auto broken = SignIn("contest-broken-device");
    // Valid JSON of the wrong kind: work_id is a number and, in the next record, roleLevel is a
    // string. Both have to be dropped without losing the row itself.
    WriteScore(broken, kBoard, 80, R"({"work_id":7})");
    WriteProfile(broken, "profile_main", R"({"roleLevel":"high"})");
    auto silent = SignIn("contest-silent-device");
    // Neither metadata nor any profile object is written for this player, which is a different
    // case from having unreadable ones.
    WriteScore(silent, kBoard, 70);
    const std::vector<std::string> good = SeedPlayers(kBoard, 1);
    auto layer = Await(Boards().RequestRankDataAsync(online::FCGeneralRankConfigData{kBoard, "Top", 1}));
    ASSERT_TRUE(layer);
    // Scores of 100, 80 and 70 give this order. The signed-in player has no record on the board,
    // so no own row follows. The check is an ASSERT because the lines below index three rows.
    ASSERT_EQ(Owners(*layer), (std::vector<std::string>{good[0], broken->UserId(), silent->UserId()}));
    EXPECT_EQ(RoleName(layer->rankDataList[0]), "p1");
    EXPECT_FALSE(layer->rankDataList[1].rankMetadata) << "unreadable metadata is left out";
    EXPECT_EQ(RoleName(layer->rankDataList[1]), "<none>") << "an unreadable main record is skipped";
    EXPECT_FALSE(layer->rankDataList[2].profileRankData) << "a player without records keeps no profile";
}

TEST_F(MPLeaderboardBridgeTest, TheClosetScoreIsWrittenAndReadBack) {
    auto written = Await(Boards().WriteTopCloseScore(42));
    ASSERT_TRUE(written);
    // The bridge reports success as Status 0, an integer, unlike the manager's results with their
    // ResultStatus.
    EXPECT_EQ(written->Status, 0) << written->Message;
    auto record = Await(Boards().GetTopCloseScore(own->UserId()));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Score(), 42);
    EXPECT_FALSE(Await(Boards().GetTopCloseScore(SignIn("contest-no-closet")->UserId())))
        << "a player without a closet record has none";
}

TEST_F(MPLeaderboardBridgeTest, RewardMarksAndDataReachTheCacheAndACollectedRewardLeavesIt) {
    std::string rewardsAsked;
    // The handler stores the payload in a local of this test, so it must not be called after the
    // test body ends. It answers for "c2" alone, whichever contests were asked for.
    server->RegisterRpc("t_GetContestsRewards", [&](const auto&, const std::string& payload) {
        rewardsAsked = payload;
        return std::string(R"({"code":0,"message":"","data":{"list":[{"contest_id":"c2","performance":)"
                           R"({"work_id":"w2","likes":12,"rank":1},"rewards":[{"type":"coin","amount":500},)"
                           R"({"type":"fashionContestPoint","amount":30}]}]}})");
    });
    // The mark says that the reward of "c1" is already collected. It is on the server before the
    // request starts, since the write is awaited first.
    auto mark = std::make_shared<online::NakamaStorageData>("fashioncontest_reward_collect", "c1",
                                                            R"({"data":true})");
    ASSERT_EQ(
        Await(Manager().WriteStorageWithoutBufferAsync(nullptr, online::ServerStorageDatas{mark}))->Status(),
        online::ResultStatus::Completed);
    // One contest for each outcome: "c1" already collected, "c2" with a reward waiting, "c3" with
    // none.
    for (const char* id : {"c1", "c2", "c3"}) {
        online::FashionContestItemData contest;
        contest.id = id;
        Cache().finishedContestList.push_back(contest);
    }

    AwaitVoid(Boards().RequestLeaderBoardData("c3"));
    // The marks are read before the rewards are asked for: "c1" is left out, and the other two go
    // in a single call in list order.
    EXPECT_EQ(rewardsAsked, R"({"contest_ids":["c2","c3"]})");
    EXPECT_EQ(Cache().rewardRequestedList, (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ(Cache().rewardCollectedList, (std::vector<std::string>{"c1", "c3"}))
        << "c1 was collected; c3 has no reward";
    ASSERT_TRUE(Cache().hasReward());
    // A copy rather than a reference, because collecting the reward takes it out of rewardDataList
    // while the test still uses it.
    const online::MPRankRewardData reward = Cache().rewardDataList.front();
    EXPECT_EQ(reward.contest_id, "c2");
    ASSERT_TRUE(reward.performance);
    EXPECT_EQ(reward.performance->rank, 1);

    // The score write fails: nothing changes on the device, and the reward can be collected again.
    server->Faults().FailNext("POST /v2/leaderboard/top_achievements", 400);
    // The point passed on is 30: the coin item of 500 is passed over and the contest point item
    // counts.
    auto failed = Await(Boards().WriteLeaderboardRewardCollected(
        reward, online::MPRankRewardDataTool::GetAchievementPoint(reward)));
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->Status, 0);
    EXPECT_TRUE(Cache().hasReward());
    EXPECT_FALSE(Cache().HasRewardCollected("c2"));
    // The score on the device may change only after the board has accepted the write; otherwise a
    // failed attempt would leave points that the server does not know.
    EXPECT_EQ(module().nakamaData().result_point, 0);

    auto collected = Await(Boards().WriteLeaderboardRewardCollected(
        reward, online::MPRankRewardDataTool::GetAchievementPoint(reward)));
    ASSERT_TRUE(collected);
    EXPECT_EQ(collected->Status, 0) << collected->Message;
    // 30 and not 60: the failed attempt left nothing on the board.
    EXPECT_EQ(collected->score, 30);
    EXPECT_FALSE(Cache().hasReward());
    EXPECT_TRUE(Cache().HasRewardCollected("c2"));
    EXPECT_EQ(module().nakamaData().result_point, 30);
    // The check above saw the record in memory; this one reads the saved copy, which is what a
    // restart would find.
    auto stored = json::FromJson<online::FashioncontestNakamaData>(
        engine::PlayerPrefs::GetString(online::FashioncontestNakamaData::kPrefKey));
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored.value().result_point, 30) << "the contest record is saved with the new score";
    // The profile object is not waited for by the collect call, so the test steps the engine until
    // it appears. It is read as another player, which also proves that others may see it.
    EXPECT_TRUE(StepUntil([&] {
        return ReadProfile(SignIn("contest-reader-device"), own->UserId(), "leaderboard_achievement_point") ==
               std::optional<std::string>(R"({"data":30})");
    })) << "the profile's achievement point follows the board";
}

// The contest functions of the local server name their RPCs "v1_mp_...".
class ContestFunctionsAdapter : public BoardsAdapter {
public:
    // Only the two RPCs that this flow needs are mapped; the rest keep the "t_" names. A test that
    // needs another of the server's contest functions has to add its case here.
    std::string GetRpcName(online::MPRpcId rpcId) override {
        switch (rpcId) {
        case online::MPRpcId::GetContestsRewards:
            return "v1_mp_get_my_contests_rewards";
        case online::MPRpcId::GetFinishedContest:
            return "v1_mp_get_finished_contests";
        default:
            return BoardsAdapter::GetRpcName(rpcId);
        }
    }
};

TEST_F(MPLeaderboardBridgeTest, AfterAContestEndsThePlayerCollectsTheRewardAndSeesTheRanksAndProfiles) {
    // Replaces the adapter that SetUp installed. Nothing has to be put back, since TearDown sets
    // the adapter to null whichever one is in place.
    online::BaaSMPManager::Instance()->set_Adapter(std::make_shared<ContestFunctionsAdapter>());
    const std::int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
    gameserver::local::ContestDefinition spring;
    spring.id = "spring";
    spring.name = "Spring Gala";
    // 86'400'000 ms is one day, so the contest ran from two days ago until yesterday. Times
    // relative to now keep it finished whenever the test runs.
    spring.startMs = nowMs - 2 * 86'400'000;
    spring.endMs = nowMs - 86'400'000;
    server->RegisterContestRpcs("v1").SetSchedule({spring});
    // The entries as the server's submit and vote keep them: the contest board, likes as the score.
    auto winner = SignIn("contest-winner-device");
    auto third = SignIn("contest-third-device");
    // Writes straight into the server's store, past the client. With the work "w-win" the URL in
    // the metadata ends in "/w-win.jpg", after the owner's id.
    const auto entry = [&](const std::string& owner, std::int64_t likes, const std::string& work) {
        server->Store().WriteRecord(spring.BoardId(), owner, "", likes, 0,
                                    R"({"work_id":")" + work + R"(","work_url":"players/)" + owner + "/" +
                                        work + R"(.jpg","avatar_url":"a.jpg"})",
                                    gameserver::local::LeaderboardOperator::Best);
    };
    entry(winner->UserId(), 30, "w-win");
    // 20 likes lie between 30 and 10, so the player is second; the reward and the list below both
    // rely on that rank.
    entry(own->UserId(), 20, "w-own");
    entry(third->UserId(), 10, "w-third");
    WriteProfile(winner, "profile_main", R"({"roleName":"Winner","roleLevel":30})");
    WriteProfile(winner, "profile_work", R"({"workID":"w-win"})");
    WriteProfile(third, "profile_main", R"({"roleName":"Third"})");
    // Stored only to be overruled: the list must show the device's "Riley" instead.
    WriteProfile(own, "profile_main", R"({"roleName":"Stale"})");
    game::RoleData rider;
    rider.name = "Riley";
    binder().GetInstance<game::GameRecordStateModel>()->set_girl0(rider);

    online::FashionContestItemData contest;
    contest.id = "spring";
    contest.name = "Spring Gala";
    contest.leaderboard_id = spring.BoardId();
    // Filled by hand, so that the reward request finds a finished contest to ask about.
    Cache().finishedContestList = {contest};

    AwaitVoid(Boards().RequestLeaderBoardData("spring"));
    ASSERT_TRUE(Cache().hasReward());
    const online::MPRankRewardData reward = Cache().rewardDataList.front();
    EXPECT_EQ(reward.contest_id, "spring");
    ASSERT_TRUE(reward.performance);
    // The rank and the work come from the server's own reckoning over the three records, not from
    // a canned answer as in the test before.
    EXPECT_EQ(reward.performance->rank, 2);
    EXPECT_EQ(reward.performance->work_id, "w-own");
    const std::int64_t points = online::MPRankRewardDataTool::GetAchievementPoint(reward);
    // Compared with the contest definition rather than a written number, so a change to the
    // server's reward table does not break the test.
    EXPECT_EQ(points, spring.PointsForRank(2));

    auto collected = Await(Boards().WriteLeaderboardRewardCollected(reward, points));
    ASSERT_TRUE(collected);
    EXPECT_EQ(collected->Status, 0) << collected->Message;
    // The player had no achievements before, so the board's score equals this one reward.
    EXPECT_EQ(collected->score, points);
    EXPECT_FALSE(Cache().hasReward());
    EXPECT_EQ(module().nakamaData().result_point, points);
    EXPECT_TRUE(StepUntil([&] {
        return ReadProfile(winner, own->UserId(), "leaderboard_achievement_point") ==
               std::optional<std::string>(R"({"data":)" + std::to_string(points) + "}");
    })) << "the profile point follows the achievements board";

    // The next start: the server knows the reward is collected and offers it no more.
    Bridge().InitDataCache();
    // The new cache has to be given the contest again; without it there would be nothing to ask
    // about, and the missing reward would prove nothing.
    Cache().finishedContestList = {contest};
    AwaitVoid(Boards().RequestLeaderBoardData("spring"));
    EXPECT_FALSE(Cache().hasReward());
    // The cache was renewed above, so this knowledge can only have come from the server.
    EXPECT_TRUE(Cache().HasRewardCollected("spring"));

    auto layer = Await(Boards().RequestRankDataAsync(contest));
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->name, "Spring Gala");
    // The player appears once, at the second place, between the two others.
    EXPECT_EQ(Owners(*layer), (std::vector<std::string>{winner->UserId(), own->UserId(), third->UserId()}));
    EXPECT_EQ(RoleName(layer->rankDataList[0]), "Winner");
    EXPECT_EQ(RoleName(layer->rankDataList[1]), "Riley");
    EXPECT_EQ(RoleName(layer->rankDataList[2]), "Third");
    // For a contest the work comes from the entry on the board, not from the owner's latest work.
    EXPECT_EQ(layer->rankDataList[0].EventWorkID(), std::optional<std::string>("w-win"));

    auto profile = Await(Bridge().ProfileBridge().RequestProfileData(winner->UserId()));
    ASSERT_TRUE(profile && profile->mainData && profile->workData);
    EXPECT_EQ(profile->mainData->roleLevel, 30);
    EXPECT_EQ(profile->workData->workID, "w-win");
}

// Needs no fixture: the function works on plain data, without a server or a signed-in player.
TEST(MPRankRewardDataToolTest, TheAchievementPointIsTheFirstContestPointItem) {
    struct Case {
        const char* name;
        std::vector<online::MPRankRewardItem> items;
        std::int64_t points;
    };
    // The last case gives 30, neither the later 99 nor the sum of 129: the search stops at the
    // first item of that type. With no such item the result is 0.
    const Case cases[] = {
        {"no items", {}, 0},
        {"other items only", {{"coin", 50}, {"gem", 2}}, 0},
        {"first of two", {{"coin", 50}, {"fashionContestPoint", 30}, {"fashionContestPoint", 99}}, 30},
    };
    for (const Case& c : cases) {
        online::MPRankRewardData reward;
        reward.rewards = c.items;
        EXPECT_EQ(online::MPRankRewardDataTool::GetAchievementPoint(reward), c.points) << c.name;
    }
}

} // namespace
} // namespace mpleaderboardtest
