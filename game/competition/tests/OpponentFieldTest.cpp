/*
 * Checks how riders get from a CSV table into a competition level. Table text is decoded into
 * OpponentsConfig, which holds the riders by key in one map and each level's rider keys in
 * another; LevelInfoManager then draws opponents from those two maps with a seeded random source.
 * Small handmade tables pin down the decoding, repair and drawing rules, and the shipped tables
 * are then decoded with the same code. The last fixture runs it all through the save hooks, which
 * are shared static state and have to be reset after each test.
 */
#include "game/competition/LevelInfoManager.h"
#include "game/competition/OpponentsConfig.h"
#include "game/core/GameSaveData.h"
#include "runtime/engine/resources/Resources.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "runtime/base/Random.h"
#include "runtime/engine/io/File.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using game::LevelInfoManager;
using game::OpponentsConfig;

// Ten lines of notes, then riders: key, name, trophies, levels 1..3.
std::string OpponentTable(const std::vector<std::string>& riders) {
    // The notes fill the rows that the decoder passes over: ten notes and five riders give exactly
    // five entries in OpponentsDic. With fewer notes the first riders would be lost among the
    // skipped rows.
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += "note" + std::to_string(i) + "\n";
    }
    for (const auto& r : riders) {
        text += r + "\n";
    }
    return text;
}

// An x in a level column puts the rider on that level, so level 1 gets riders 1, 2 and 5, level 2
// gets 2 and 3, and level 3 only 1. Dora has no x at all, and eve has a trophy count that is not a
// number.
const std::vector<std::string> kOpponentRiders = {
    "1,anna,5,x,,x", "2,bea,7,x,x,", "3,cleo,12,,x,", "4,dora,0,,,", "5,eve,oops,x,,",
};

class OpponentFieldTest : public hftest::EngineFixture {};

TEST_F(OpponentFieldTest, TheTableBuildsRidersAndTheLevelsTheyRideOn) {
    OpponentsConfig field;
    // MaxLevel is set before decoding because it bounds the levels that are built; the repair test
    // below decodes the same rows with 2 and gets no level 3.
    field.MaxLevel = 3;
    field.DecodeData(comptest::Rows(OpponentTable(kOpponentRiders)));
    EXPECT_EQ(field.MaxLevelNum, 3);
    ASSERT_EQ(field.OpponentsDic.size(), 5u);
    EXPECT_EQ(field.OpponentsDic.at("1").Name, "anna");
    EXPECT_EQ(field.OpponentsDic.at("3").TrophiesNum, 12);
    EXPECT_EQ(field.OpponentsDic.at("5").TrophiesNum, 0); // unreadable count: logged, 0
    ExpectLogContains("rider 5 (eve) has no integer trophy count");
    EXPECT_EQ(field.OpponentConfigPerLevel.at("1").OpponentsKey, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(field.OpponentConfigPerLevel.at("2").OpponentsKey, (std::vector<int>{2, 3}));
    EXPECT_EQ(field.OpponentConfigPerLevel.at("3").OpponentsKey, (std::vector<int>{1}));
    // dora rides on no level but is in the field.
    EXPECT_NE(field.Find(4), nullptr);
}

TEST_F(OpponentFieldTest, RepairAddsMissingLevelsAndKeepsEveryRidersTrophies) {
    OpponentsConfig field;
    field.MaxLevel = 2;
    field.DecodeData(comptest::Rows(OpponentTable(kOpponentRiders)));
    // The table says 7 for bea, so 40 shows whether a later repair overwrites trophies earned in
    // play.
    field.OpponentsDic.at("2").TrophiesNum = 40;
    // Levels 1 and 2 are both present and MaxLevel is 2, so there is nothing to add and the repair
    // reports no change.
    EXPECT_FALSE(field.RepairData(comptest::Rows(OpponentTable(kOpponentRiders))));

    json::Tree stored;
    field.Write(stored);
    stored["Unknown"] = 7;
    OpponentsConfig reread = OpponentsConfig::Read(stored);
    // Raising the limit after reading imitates a save made when the game had fewer levels: level 3
    // is now missing, and RepairData returns true because it had to add it.
    reread.MaxLevel = 3;
    EXPECT_TRUE(reread.RepairData(comptest::Rows(OpponentTable(kOpponentRiders))));
    EXPECT_EQ(reread.OpponentConfigPerLevel.at("3").OpponentsKey, (std::vector<int>{1}));
    EXPECT_EQ(reread.OpponentsDic.at("2").TrophiesNum, 40);
    // Writing goes into the tree that already holds the unknown member, so Write has to update its
    // own members and must not replace the whole tree.
    reread.Write(stored);
    EXPECT_EQ(stored["Unknown"], 7); // members of a newer save stay
    EXPECT_EQ(OpponentsConfig::Read(stored).MaxLevelNum, 3);
}

// Builds a field without any level lists. Keys are the position plus one, so trophies[0] belongs
// to rider "1" and the tests can tell a rider's trophy count from its key.
OpponentsConfig OpponentWideField(const std::vector<int>& trophies) {
    OpponentsConfig field;
    for (std::size_t i = 0; i < trophies.size(); ++i) {
        field.OpponentsDic[std::to_string(i + 1)] = {"r" + std::to_string(i + 1), trophies[i]};
    }
    return field;
}

TEST_F(OpponentFieldTest, DrawsAreDistinctSkipTheExcludedAndPreferNearTrophyCounts) {
    // Riders 1..10 near the player's 20 trophies, 11..20 far away.
    std::vector<int> trophies;
    // Gives riders 1 to 10 the counts 15 to 24, all within 5 of the player's 20, while the next
    // loop gives 11 to 20 the counts 500 to 509.
    for (int i = 0; i < 10; ++i) {
        trophies.push_back(15 + i);
    }
    for (int i = 0; i < 10; ++i) {
        trophies.push_back(500 + i);
    }
    const OpponentsConfig field = OpponentWideField(trophies);
    // With 1 and 2 excluded, eight near riders (3 to 10) remain for the six asked, so the draw can
    // be filled without any far rider.
    const std::vector<int> exclude = {1, 2};
    for (int seed : {1, 2, 3}) {
        base::Random random(seed);
        const std::vector<int> keys = LevelInfoManager::GetRandomOpponents(field, 6, &exclude, 20, random);
        ASSERT_EQ(keys.size(), 6u);
        EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), 6u);
        for (int key : keys) {
            EXPECT_GT(key, 2);
            EXPECT_LE(key, 10); // the far riders would need hundreds of draws
        }
    }
}

TEST_F(OpponentFieldTest, AFieldWithFewerEligibleRidersThanAskedGivesThemAllAndLogs) {
    // The given count is the smaller of riders minus excluded and asked: 5 - 2 = 3 for 9 asked, 4
    // for 4 asked, and 0 from an empty field. Only a shortfall is logged, so an exact fit is not.
    struct Case { int riders, excluded, asked; std::size_t given; bool logged; };
    for (const Case c : {Case{5, 2, 9, 3, true}, Case{4, 0, 4, 4, false}, Case{0, 0, 3, 0, true}}) {
        // Every rider has 1000 trophies against the player's 0, so the preference for near counts
        // must not keep eligible riders out when they are needed.
        const OpponentsConfig field = OpponentWideField(std::vector<int>(static_cast<std::size_t>(c.riders), 1000));
        std::vector<int> exclude;
        for (int k = 1; k <= c.excluded; ++k) {
            exclude.push_back(k);
        }
        base::Random random(4);
        // The log carries over between the cases, and without clearing it the first case's message
        // would satisfy the check of the last one.
        ClearLog();
        const std::vector<int> keys = LevelInfoManager::GetRandomOpponents(field, c.asked, &exclude, 0, random);
        EXPECT_EQ(keys.size(), c.given);
        for (int key : keys) {
            EXPECT_GT(key, c.excluded);
        }
        if (c.logged) {
            ExpectLogContains("eligible; all of them ride");
        }
    }
}

TEST_F(OpponentFieldTest, ALevelMarkedForRenewalDrawsAsManyNewRidersOnce) {
    OpponentsConfig field = OpponentWideField({3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The stored list sets how many riders a renewal draws: three here, so three new keys are
    // expected further down.
    field.OpponentConfigPerLevel["2"].OpponentsKey = {1, 2, 3};
    base::Random random(8);
    std::vector<int> keys;
    bool renewed = false;
    auto riders = LevelInfoManager::GetLevelOpponent(field, 2, keys, 5, random, renewed);
    EXPECT_FALSE(renewed);
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(riders[1], field.Find(2)); // the field's own riders: trophies added to them persist
    // Marking the level does not change the riders yet. The next GetLevelOpponent call draws them,
    // stores the new keys in the field, clears NeedUpdateData and reports it through renewed.
    LevelInfoManager::UpdateOpponentConfig(field, 2);
    riders = LevelInfoManager::GetLevelOpponent(field, 2, keys, 5, random, renewed);
    EXPECT_TRUE(renewed);
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_FALSE(field.OpponentConfigPerLevel.at("2").NeedUpdateData);
    EXPECT_EQ(field.OpponentConfigPerLevel.at("2").OpponentsKey, keys);
    // Level 9 has no entry in the field, which gives an empty result and not an error.
    EXPECT_TRUE(LevelInfoManager::GetLevelOpponent(field, 9, keys, 5, random, renewed).empty());
}

TEST_F(OpponentFieldTest, ScoreTableRankOrdersByLevelWithTheTutorialsAsFallback) {
    std::string text;
    for (int r = 0; r < 15; ++r) {
        // The single values sit in the third column of rows 8, 9 and 10, and the rank rows start
        // at row 15, so the filler rows keep every position right. The style bonus "n/a" is not a
        // number and decodes to 0.
        text += r == 8 ? "x,base,1000\n" : r == 9 ? "x,stamina,5\n" : r == 10 ? "x,style,n/a\n" : "h\n";
    }
    // A rank row is a key, eight scores and a random range. The unreadable third score of L2
    // becomes 0 in its own place, so the later scores do not shift.
    text += "ftue,900,800,700,600,500,400,300,200,10\n";
    text += "L1,1000,900,800,700,600,500,400,300,25\n";
    text += "L2,1100,1000,x,800,700,600,500,400,30\n";
    LevelInfoManager manager;
    manager.DecodeCompetitionScore(comptest::Rows(text));
    const auto& config = manager.competitionScoreConfig;
    EXPECT_EQ(config.BaseScore, 1000);
    EXPECT_EQ(config.StaminaBonus, 5);
    EXPECT_EQ(config.StyleBonus, 0);
    EXPECT_EQ(config.GetRankOrder(1).RandomRange, 25);
    EXPECT_EQ(config.GetRankOrder(2).RankScoreList[2], 0);
    // There is no row for level 7, so it gets the "ftue" row, whose first score is 900.
    EXPECT_EQ(config.GetRankOrder(7).RankScoreList.front(), 900);
}

} // namespace

namespace {

// A file that cannot be read turns into empty text, so the tests fail on their row counts and not
// on an empty optional.
std::string OpponentShippedTable(const std::string& name) {
    return engine::File::ReadAllText(std::string(HF_SOURCE_DIR) + "/assets/Resources/GLD/" + name + ".csv").value_or("");
}

TEST(OpponentShippedTables, EveryLevelHasSevenRidersAndItsRankOrder) {
    game::OpponentsConfig field;
    field.DecodeData(comptest::Rows(OpponentShippedTable("OpponentsData")));
    EXPECT_EQ(field.OpponentsDic.size(), 49u);
    for (int level = 1; level <= field.MaxLevel; ++level) {
        EXPECT_GE(field.OpponentConfigPerLevel.at(std::to_string(level)).OpponentsKey.size(), 7u) << level;
    }
    EXPECT_EQ(field.OpponentsDic.at("1").Name, "Marisol");
    game::LevelInfoManager manager;
    manager.DecodeCompetitionScore(comptest::Rows(OpponentShippedTable("CompetitionScore")));
    for (int level = 0; level <= 28; ++level) {
        const game::RankOrder& order = manager.competitionScoreConfig.GetRankOrder(level);
        ASSERT_EQ(order.RankScoreList.size(), 8u);
        // Sorted in reverse means the scores never rise from first to last: 1000, 900, 300 passes
        // because it reads 300, 900, 1000 backwards. Equal neighbours pass too.
        EXPECT_TRUE(std::is_sorted(order.RankScoreList.rbegin(), order.RankScoreList.rend())) << level;
        // The last score is the lowest after the check above, so this one comparison proves all
        // eight are positive.
        EXPECT_GT(order.RankScoreList.back(), 0);
    }
}

} // namespace

namespace {

class OpponentSaveHookTest : public hftest::EngineFixture {
protected:
    void TearDown() override {
        // The hooks are static and outlive the fixture; left in place they would run in every
        // later test that initialises a save.
        game::GameSaveData::Hooks() = {};
        EngineFixture::TearDown();
    }
};

TEST_F(OpponentSaveHookTest, ANewSaveGetsTheShippedFieldAndAnOlderOneItsMissingLevels) {
    // The resource root and the hooks both have to be in place before Init, which fills the new
    // save from the shipped table.
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    game::OpponentsConfig::RegisterSaveHooks();
    game::GameSaveData save;
    EXPECT_TRUE(save.Init());
    game::OpponentsConfig field = game::OpponentsConfig::Read(save.OpponentsConfig);
    EXPECT_EQ(field.OpponentsDic.size(), 49u);
    // Dropping one level stands for an older save. The second Init returns true because it
    // restores level 30, and the third returns false because nothing is missing any more.
    save.OpponentsConfig["OpponentConfigPerLevel"].erase("30");
    EXPECT_TRUE(save.Init());
    EXPECT_TRUE(save.OpponentsConfig["OpponentConfigPerLevel"].contains("30"));
    EXPECT_FALSE(save.Init());
}

} // namespace
