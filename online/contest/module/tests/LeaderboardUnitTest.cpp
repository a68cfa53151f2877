// The leaderboard unit against the local game server: finished contests, collect marks and reward
// data brought up to date; a reward collected into the achievements board, and the collect mark
// taken back when the points did not arrive; the closet score.

#include "online/contest/module/LeaderboardUnit.h"
#include "online/contest/module/tests/ContestModuleSupport.h"

#include <gtest/gtest.h>

namespace {

using online::ResultStatus;

// Serves three finished contests and a reward for c2 alone, whatever ids the payload names. Each
// handler leaves a trace in a field, which lets a test tell a request that was made from one that
// was skipped.
class LeaderboardUnitTest : public contesttest::ContestModuleFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the registrations below use the server.
        contesttest::ContestModuleFixture::SetUp();
        server->RegisterRpc("t_GetFinishedContest", [this](const auto&, const std::string&) {
            finishedAsked = true;
            return contesttest::Envelope(R"({"contests":[{"id":"c1"},{"id":"c2"},{"id":"c3"}]})");
        });
        server->RegisterRpc("t_GetContestsRewards", [this](const auto&, const std::string& payload) {
            rewardsPayload = payload;
            return contesttest::Envelope(R"({"rewards":[{"contest_id":"c2","rank":1}]})");
        });
    }

    // Puts a collect mark straight into storage, so a test can start from a state the leaderboard
    // unit did not produce. A failed assertion leaves only this helper; the calling test carries
    // on.
    void WriteMark(const std::string& contestId, const std::string& value) {
        auto mark = std::make_shared<online::NakamaStorageData>("fashioncontest_reward_collect", contestId, value);
        auto written = Await(Manager().WriteStorageWithoutBufferAsync(nullptr, online::ServerStorageDatas {mark}));
        ASSERT_TRUE(written && written->Status() == ResultStatus::Completed);
    }

    bool finishedAsked = false;
    std::string rewardsPayload;
};

TEST_F(LeaderboardUnitTest, FinishedContestsMarksAndRewardsAreBroughtUpToDate) {
    WriteMark("c1", R"({"data":true})");
    WriteMark("c3", R"({"data":false})");
    // c3 is unknown to the device, so the finished list is fetched first and then the marks. c1 is
    // marked true and needs no reward lookup. c2 has no mark and c3 is marked false, so these two
    // are asked about; only c2 gets a reward and stays open for collecting.
    Await(MP().RequestLeaderBoardData("c3"));
    EXPECT_TRUE(finishedAsked) << "the last contest was not in the device's list";
    EXPECT_EQ(adapter->boards->finished.size(), 3u);
    EXPECT_EQ(adapter->boards->requested, (std::set<std::string> {"c1", "c2", "c3"}))
        << "every asked mark counts as read, found or not";
    EXPECT_EQ(rewardsPayload, R"({"contest_ids":["c2","c3"]})");
    EXPECT_EQ(adapter->boards->rewards.count("c2"), 1u);
    EXPECT_EQ(adapter->boards->collected, (std::set<std::string> {"c1", "c3"}))
        << "c1 was collected; c3 has no reward, so nothing is left to collect";

    // Already current: no list request, nothing asked again.
    finishedAsked = false;
    // Cleared so that an empty payload after the next call proves that no reward request was made.
    rewardsPayload.clear();
    Await(MP().RequestLeaderBoardData("c1"));
    EXPECT_FALSE(finishedAsked);
    EXPECT_TRUE(rewardsPayload.empty());

    // Nothing to go on: nothing is asked.
    Await(MP().RequestLeaderBoardData(""));
    EXPECT_FALSE(finishedAsked);
}

TEST_F(LeaderboardUnitTest, AFailedMarkReadLeavesEveryContestToBeReadAgain) {
    // With c1 already in the device's list, the storage read of the marks is the request that
    // meets the fault below.
    adapter->boards->finished = {json::FromJson<online::FashionContestItemData>(R"({"id":"c1"})").value()};
    server->Faults().FailNext("POST /v2/storage", 400);
    Await(MP().RequestLeaderBoardData("c1"));
    // A contest counts as requested only after a successful read. Recording c1 here would keep its
    // mark from being read again.
    EXPECT_TRUE(adapter->boards->requested.empty());
}

TEST_F(LeaderboardUnitTest, CollectingMarksTheRewardAndAnswersTheBoardsScore) {
    auto first = Await(MP().WriteRewardScore("c1", 30));
    EXPECT_EQ(first.Status, ResultStatus::Completed) << first.Message;
    EXPECT_EQ(first.score, 30);
    auto second = Await(MP().WriteRewardScore("c2", 20));
    EXPECT_EQ(second.score, 50) << "the board adds up; the answer is its total";
    EXPECT_EQ(ReadValue("fashioncontest_reward_collect", "c2"), R"({"data":true})");
    // The profile value may land after WriteRewardScore has answered, so the test keeps stepping
    // until it appears. The check below repeats the comparison to report the actual value if the
    // wait runs out.
    StepUntil([&] { return ReadValue("user_profile", "leaderboard_achievement_point") == R"({"data":50})"; }, 5);
    EXPECT_EQ(ReadValue("user_profile", "leaderboard_achievement_point"), R"({"data":50})");
}

TEST_F(LeaderboardUnitTest, TheCollectMarkIsTakenBackWhenThePointsDoNotArrive) {
    // The mark is written before the points are sent, so a board failure leaves a mark that has to
    // be undone. Left in place, it would present the reward as collected although no points
    // arrived.
    server->Faults().FailNext("POST /v2/leaderboard/*", 400);
    auto failed = Await(MP().WriteRewardScore("c1", 30));
    EXPECT_EQ(failed.Status, ResultStatus::Faulted);
    EXPECT_EQ(failed.score, 0);
    EXPECT_EQ(ReadValue("fashioncontest_reward_collect", "c1"), "")
        << "the next start must find the reward still to collect";

    // This time the mark write itself fails, and the points must not be sent after it.
    server->Faults().FailNext("PUT /v2/storage", 400);
    auto unmarked = Await(MP().WriteRewardScore("c1", 30));
    EXPECT_EQ(unmarked.Status, ResultStatus::Faulted);
    // The board adds up, so had either failed attempt counted, this answer would be 60 or more
    // instead of 30.
    auto retry = Await(MP().WriteRewardScore("c1", 30));
    EXPECT_EQ(retry.score, 30) << "neither failure reached the board";
}

TEST_F(LeaderboardUnitTest, TheClosetScoreIsWrittenAndReadBack) {
    // A player without a record gives a null pointer, which differs from a record holding a score
    // of zero.
    EXPECT_FALSE(Await(MP().GetTopCloseScore(PlayerId()))) << "no closet record yet";
    auto written = Await(MP().WriteTopCloseScore(120));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Status(), ResultStatus::Completed);
    std::shared_ptr<online::IServerLeaderboardRecord> record = Await(MP().GetTopCloseScore(PlayerId()));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Score(), 120);
}

} // namespace
