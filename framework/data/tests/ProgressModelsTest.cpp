/*
 * Drives the player's progress and level models against a real database file, with their signals
 * wired through an injection binder. Reports of levels, scores and experience go into a model,
 * which saves its state row and dispatches signals; the fixture's listeners turn those into text
 * lines. Tests compare the lines for content and order, and query the file to see what was
 * committed. The database must outlive the models that use it.
 */
#include "framework/core/logging/CoreLogger.h"
#include "framework/data/LevelStateModel.h"
#include "framework/data/ProgressStateModel.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "runtime/inject/InjectionBinder.h"

#include <gtest/gtest.h>

namespace fw::testdata {
namespace {

class ProgressModelsTest : public GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        // Two ranks give the smallest useful ladder: index 1 starts above 0 experience and index 2
        // above 100. They are inserted before the rank model is first requested.
        Exec(dbFile, R"(INSERT INTO rank_config VALUES ('r0', '{"id":"r0","index":1,"xp":0}'),
                                                       ('r1', '{"id":"r1","index":2,"xp":100}'))");
        binder.Bind<IGameDB>().ToValue(inject::NonOwning<IGameDB>(db.get()));
        binder.Bind<SyncConfigsSignal>().ToSingleton();
        binder.Bind<SyncStatesSignal>().ToSingleton();
        binder.Bind<SyncSharedStateSignal>().ToSingleton();
        binder.Bind<RankUpSignal>().ToSingleton();
        binder.Bind<TopScoreSignal>().ToSingleton();
        binder.Bind<FirstWinInLevelSignal>().ToSingleton();
        binder.Bind<SocialProgressUpdatedSignal>().ToSingleton();
        binder.Bind<RankConfigModel>().ToSingleton();
        binder.Bind<ProgressStateModel>().ToSingleton();
        binder.Bind<LevelStateModel>().ToSingleton();
        // All three listeners append to one vector, so a test can check the order across signals
        // as well as their values.
        binder.GetInstance<RankUpSignal>()->AddListener(
            [this](int i) { events.push_back("rank " + std::to_string(i)); });
        binder.GetInstance<TopScoreSignal>()->AddListener(
            [this](int s) { events.push_back("top " + std::to_string(s)); });
        binder.GetInstance<FirstWinInLevelSignal>()->AddListener(
            [this](int l) { events.push_back("level " + std::to_string(l)); });
    }
    void TearDown() override {
        // Models go before the base class closes the database they reach through the binder.
        binder.Unbind<ProgressStateModel>();
        binder.Unbind<LevelStateModel>();
        binder.Unbind<RankConfigModel>();
        GameDbTest::TearDown();
    }
    std::shared_ptr<ProgressStateModel> Progress() { return binder.GetInstance<ProgressStateModel>(); }
    inject::InjectionBinder binder;
    std::vector<std::string> events;
};

// Repeating a level or score returns false and changes nothing. The events list proves what was
// announced, and the final row proves what was stored.
TEST_F(ProgressModelsTest, LevelsScoresAndRanksOnlyRise) {
    auto progress = Progress();
    EXPECT_TRUE(progress->ReportLevel(3));
    EXPECT_FALSE(progress->ReportLevel(3));
    // A first score is accepted, but the false argument keeps it silent: no "top 500" appears in
    // the events below.
    EXPECT_TRUE(progress->ReportScore(500, false));
    EXPECT_FALSE(progress->ReportScore(500, true));
    EXPECT_TRUE(progress->ReportScore(600, true));
    EXPECT_TRUE(progress->IncreaseXp(100));
    EXPECT_EQ(progress->GetRank(), 1) << "a threshold equal to the experience does not count";
    // The total becomes 101, which passes the threshold of 100 and raises the rank to 2.
    EXPECT_TRUE(progress->IncreaseXp(1));
    EXPECT_EQ(progress->GetRank(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"level 3", "top 600", "rank 1", "rank 2"}));
    ASSERT_TRUE(progress->ResetXp());
    EXPECT_EQ(progress->GetRank(), 2) << "resetting experience keeps the rank";
    EXPECT_EQ(QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'progressState'"),
              R"({"maxLevel":3,"xp":0,"topScore":600,"rankIndex":2,"progress":[]})");
}

// 2147483600 + 100 would be 53 past the largest 32-bit value. The sum is held at 2147483647 and
// the call still returns true, for experience and for named counters alike.
TEST_F(ProgressModelsTest, ExperienceAndCountersStopAtTheLargestValue) {
    auto progress = Progress();
    ASSERT_TRUE(progress->IncreaseXp(2147483600));
    EXPECT_TRUE(progress->IncreaseXp(100));
    EXPECT_EQ(progress->GetState().xp, 2147483647);
    ASSERT_TRUE(progress->IncreaseProgress(GameElementData::CreateState("laps", 2147483600)));
    EXPECT_TRUE(progress->IncreaseProgress(GameElementData::CreateState("laps", 100)));
    EXPECT_EQ(progress->GetProgressValue("laps"), 2147483647);
    // The held value must reach the file too, not just the copy in memory.
    EXPECT_NE(QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'progressState'")
                  .find(R"("xp":2147483647)"),
              std::string::npos);
}

TEST_F(ProgressModelsTest, ANewTopScoreThatCannotBeSavedIsReportedAsFailed) {
    // The row is spoiled before the model is first requested, so the model meets the unreadable
    // text when it loads.
    Exec(dbFile, "UPDATE state SET state_data = 'not json' WHERE state_id = 'progressState'");
    auto progress = Progress();
    EXPECT_FALSE(progress->ReportScore(10, true));
    // The signal goes out although the call returned false, so listeners may hear of a score that
    // was not stored.
    EXPECT_EQ(events, (std::vector<std::string>{"top 10"}));
}

// Counters are found by name, and restrictions compare a required amount with the progress held.
TEST_F(ProgressModelsTest, CountersAndRestrictions) {
    auto progress = Progress();
    progress->ReportScore(300, false);
    progress->SetProgress("laps", 2, GameElementType::State);
    // Updates the value to 5 but not the type: the counter stays State, as first created.
    progress->SetProgress("laps", 5, GameElementType::Currency);
    EXPECT_EQ(progress->GetProgress("laps")->type, GameElementType::State);
    EXPECT_EQ(progress->GetProgressValue("laps"), 5);
    EXPECT_TRUE(progress->IncreaseProgress("laps", 1));
    // Resetting a counter that does not exist returns false.
    EXPECT_FALSE(progress->ResetProgress("rides", 0));
    struct Case {
        GameElementData restriction;
        bool holds;
    };
    // A restriction holds when the held amount reaches the required one: a top score of 300 meets
    // 300 but not 301, and laps stand at 5 + 1 = 6. An unknown counter fails, and so does an Item
    // restriction, even for an amount of 0.
    const std::vector<Case> cases = {
        {GameElementData::CreateState("topScore", 300), true},
        {GameElementData::CreateState("topScore", 301), false},
        {GameElementData::CreateState("laps", 6), true},
        {GameElementData::CreateState("coins", 1), false},
        {GameElementData::CreateItem("xp", 0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(progress->VerifyRestriction(c.restriction), c.holds) << c.restriction.ToString();
    }
}

// Asking for an unplayed level gives a usable record carrying the requested id, so callers need no
// separate existence check.
TEST_F(ProgressModelsTest, LevelsNeverPlayedGiveNewRecords) {
    auto levels = binder.GetInstance<LevelStateModel>();
    EXPECT_EQ(levels->GetLevel("l1").id, "l1");
    const GameElementData counter = levels->GetLevelProgress("l1", "stars");
    // Element equality ignores the value, so this compares the type and key of the new counter.
    EXPECT_EQ(counter, GameElementData::CreateState("stars", 0));
    LevelStateData level;
    // The id travels inside the record; SetLevel takes no separate key to say which level is
    // meant.
    level.id = "l1";
    level.progress.push_back(GameElementData::CreateState("stars", 3));
    ASSERT_TRUE(levels->SetLevel(level));
    EXPECT_EQ(levels->GetLevelProgress("l1", "stars").value, 3);
}

} // namespace
} // namespace fw::testdata
