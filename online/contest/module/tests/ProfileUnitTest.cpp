// The profile unit against the local game server: other players' profile objects read with
// permission 2, unreadable and missing ones, and the achievement point object kept in step with
// the achievements board.

#include "online/contest/module/ProfileUnit.h"
#include "online/contest/module/tests/ContestModuleSupport.h"

#include <gtest/gtest.h>

namespace {

using online::ResultStatus;

class ProfileUnitTest : public contesttest::ContestModuleFixture {};

TEST_F(ProfileUnitTest, AnotherPlayersPublicRecordsAreRead) {
    // WriteAs returns the id of the player it wrote for, and the requests below use that id to
    // address the records.
    const std::string other =
        WriteAs("contest-player-b-0002", "user_profile", "profile_main", R"({"roleName":"Bea"})");
    WriteAs("contest-player-b-0002", "user_profile", "leaderboard_achievement_point", R"({"data":40})");

    // The cast gives null both for no record and for a record of another type, so the assert below
    // covers the two.
    auto main =
        std::dynamic_pointer_cast<contesttest::FakeProfileRecord>(Await(MP().RequestProfileMainData(other)));
    ASSERT_TRUE(main);
    EXPECT_EQ(main->value, R"({"roleName":"Bea"})");
    EXPECT_FALSE(Await(MP().RequestProfileWorkData(other))) << "no work record";

    auto profile = std::dynamic_pointer_cast<contesttest::FakePlayerProfile>(
        Await(MP().RequestPlayerProfileData(other)));
    ASSERT_TRUE(profile);
    // The whole map is compared, so a missing or an extra key fails the test.
    EXPECT_EQ(profile->valuesByKey,
              (std::map<std::string, std::string>{{"leaderboard_achievement_point", R"({"data":40})"},
                                                  {"profile_main", R"({"roleName":"Bea"})"}}));

    EXPECT_FALSE(Await(MP().RequestPlayerProfileData("00000000-0000-0000-0000-000000000000")))
        << "a player without objects has no profile";
}

// The player's only object is the unreadable one, so neither the single read nor the full profile
// has anything to return.
TEST_F(ProfileUnitTest, AnUnreadableValueOrAFailedReadGivesNone) {
    const std::string other =
        WriteAs("contest-player-b-0003", "user_profile", "profile_awesome", R"({"unreadable":1})");
    EXPECT_FALSE(Await(MP().RequestProfileAwesomeData(other)));
    EXPECT_FALSE(Await(MP().RequestPlayerProfileData(other)));
    server->Faults().FailNext("POST /v2/storage", 400);
    EXPECT_FALSE(Await(MP().RequestProfileMainData(other)));
}

// Every row deletes the object, stores the row's text if there is one, runs the update with 70 and
// compares what is left. With 10 stored the result is 70; a value that is no number, "x", is
// replaced as well; with no object the update creates none.
TEST_F(ProfileUnitTest, ThePointObjectIsRewrittenOnlyWhenItHoldsAnotherScore) {
    const struct {
        const char* name;
        const char* stored; // "" for no object
        std::int64_t score;
        const char* expected;
    } cases[] = {
        {"no object", "", 70, ""},
        {"same score", R"({"data":70})", 70, R"({"data":70})"},
        {"other score", R"({"data":10})", 70, R"({"data":70})"},
        {"unreadable score", R"({"data":"x"})", 70, R"({"data":70})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        online::ServerStorageIds ids{
            std::make_shared<online::NakamaStorageId>("user_profile", "leaderboard_achievement_point")};
        // The rows share one object on the server, so what the row before left must go first.
        Await(Manager().DeleteStorageWithoutBufferAsync(nullptr, ids));
        if (*c.stored != '\0') {
            auto object = std::make_shared<online::NakamaStorageData>(
                "user_profile", "leaderboard_achievement_point", c.stored);
            Await(Manager().WriteStorageWithoutBufferAsync(nullptr, online::ServerStorageDatas{object}));
        }
        Await(MP().ProfileUnit().UpdateLeaderboardAchievementPoint(c.score));
        EXPECT_EQ(ReadValue("user_profile", "leaderboard_achievement_point"), c.expected);
    }
}

TEST_F(ProfileUnitTest, TheOwnAchievementScoreComesFromTheBoard) {
    auto none = Await(MP().UpdateProfileLeaderboardAchievement());
    EXPECT_EQ(none.Status, ResultStatus::Cancelled) << "no record on the board yet";
    EXPECT_EQ(none.score, 0);

    Await(Manager().WriteLeaderboardRecordAsync("top_achievements", 25));
    // The stored 5 differs from the board's 25, so the later change to 25 shows that the update
    // took the board's score.
    auto object = std::make_shared<online::NakamaStorageData>("user_profile", "leaderboard_achievement_point",
                                                              R"({"data":5})");
    Await(Manager().WriteStorageWithoutBufferAsync(nullptr, online::ServerStorageDatas{object}));
    auto score = Await(MP().UpdateProfileLeaderboardAchievement());
    EXPECT_EQ(score.Status, ResultStatus::Completed);
    EXPECT_EQ(score.score, 25);
    // The awaited score may arrive before the object is rewritten, so the test steps until the new
    // value can be read.
    EXPECT_TRUE(StepUntil(
        [&] { return ReadValue("user_profile", "leaderboard_achievement_point") == R"({"data":25})"; }, 5))
        << "the point object follows the board";

    // Anyone may read the point object.
    auto written = Await(MP().ProfileUnit().WriteLeaderboardAchievementPoint(1200));
    ASSERT_TRUE(written);
    StepUntil(
        [&] { return ReadValue("user_profile", "leaderboard_achievement_point") == R"({"data":1200})"; }, 5);
    // Taken before the next sign-in, which makes another player the current one; the last read
    // then needs this id to reach the first player's object.
    const std::string owner = PlayerId();
    SignInPreferred("contest-player-b-0004");
    EXPECT_EQ(ReadValue("user_profile", "leaderboard_achievement_point", owner), R"({"data":1200})");
}

} // namespace
