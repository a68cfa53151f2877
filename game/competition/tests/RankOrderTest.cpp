/*
 * Checks the league side of the dressage ranking: how riders and the player are ordered, how a
 * medal count maps to a league and a gift bar value, which league gifts fall due, and how rows
 * shift when the player changes place. A small league table is loaded into the shared
 * DressageRankControl, while the sorting and row moves are static and need no table. Gifts also
 * read and update the save record, which is what keeps them from being handed out twice.
 */
#include "game/competition/DressageRankControl.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using game::DressageRankControl;

// The two numbers are the lowest and highest medal count of a league, both included, and each
// league starts one above the end of the one before. League indices count from 0 in row order.
const char* kRankOrderLeagues = "DressageRankData\n"
                                "League Info\n"
                                "bronze,Bronze,0,49,\"Coin,300\"\n"
                                "silver,Silver,50,149,\"Gem,3\"\n"
                                "stone,Stone,150,150,\"Gem,4\"\n"
                                "diamond,Diamond,151,99999999,\"Gem,9\"\n"
                                "\n";

class RankOrderTest : public hftest::EngineFixture {
protected:
    // The control is a shared instance, so the table is set again on each call and no test depends
    // on what another one loaded.
    DressageRankControl& Control() {
        DressageRankControl& control = DressageRankControl::Current();
        control.SetTable(comptest::Rows(kRankOrderLeagues));
        return control;
    }
};

TEST_F(RankOrderTest, ListsSortByMedalsStablyWithThePlayerBelowEqualRiders) {
    // Riders are named r1 onwards in the order given. The counts 70 and 50 lead, r1 stays ahead of
    // r3 at 20, and the player, also at 20, comes after both. Ranks start at 0.
    const auto rows = DressageRankControl::BuildRankList(comptest::Riders({20, 50, 20, 70}), "me & horse", 20);
    std::vector<std::string> names;
    for (const auto& row : rows) {
        names.push_back(row.playerName);
        EXPECT_EQ(row.rank, static_cast<int>(names.size()) - 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"r4", "r2", "r1", "r3", "me & horse"}));
    EXPECT_TRUE(rows.back().isMe);
}

TEST_F(RankOrderTest, TheGiftBarRunsThroughTheLeaguesAndAZeroWidthLeagueCountsAsFull) {
    DressageRankControl& control = Control();
    // Each non-gold league takes a third of the bar. 49 fills Bronze and 50 starts Silver, so both
    // give 1/3. Stone has a width of 0, which cannot be divided by, and counts as full, so 150
    // gives 1. Counts below 0 or in the gold league stay within 0 to 1.
    struct Case { int medals; float value; };
    // Three non-gold leagues; Stone holds a single count (150..150).
    for (const Case c : {Case{0, 0.0f}, Case{49, 1.0f / 3.0f}, Case{50, 1.0f / 3.0f}, Case{149, 2.0f / 3.0f},
                         Case{150, 1.0f}, Case{151, 1.0f}, Case{5000, 1.0f}, Case{-3, 0.0f}}) {
        const float value = control.GetGiftBarValue(c.medals);
        EXPECT_NEAR(value, c.value, 1e-5) << c.medals;
        EXPECT_TRUE(value >= 0.0f && value <= 1.0f);
    }
    EXPECT_EQ(control.GetRankDataByMedal(100)->leagueIndex, 1);
    EXPECT_TRUE(control.GetRankDataByMedal(99999999)->isGoldLeague());
    EXPECT_FALSE(control.GetRankDataByMedal(-1).has_value());
    ExpectLogContains("no league holds -1 medals");
}

TEST_F(RankOrderTest, PassingTwoLeaguesHandsOutBothGiftsOnceLowerFirst) {
    DressageRankControl& control = Control();
    json::Tree record;
    game::DressageCompetiitonSaveData save(record);
    // 160 medals lie in Diamond, so the gifts of leagues 0, 1 and 2 are due and Diamond's own is
    // not. The save then lists all three, which is why the second call returns nothing.
    save.set_DressageRewardCount(160);
    const auto due = control.TakeDueLeagueGifts(save);
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].leagueIndex, 0);
    EXPECT_EQ(due[1].leagueIndex, 1);
    EXPECT_EQ(due[0].reward.GetRewardCount("Coin"), 300);
    EXPECT_EQ(save.GainedGiftList(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(save.lastMedalCount(), 160);
    EXPECT_TRUE(control.TakeDueLeagueGifts(save).empty());
    // League index 1 becomes number 2 in the id, and the space before "League" is part of the id.
    EXPECT_EQ(DressageRankControl::LeagueGiftAchievementIds(1).first, "collect_win_ League_2");
}

TEST_F(RankOrderTest, TheShortListRowsMoveIntoThePlayersOldPlace) {
    struct Case { int from, to, direction; std::vector<int> moving; };
    // Going from 2 to 5, the rows at 3, 4 and 5 each move by -1 to close the gap; going from 6 to
    // 3, the same rows move by +1 to make room. The player's own place is never listed, and
    // staying put moves nothing.
    for (const Case& c : {Case{5, 5, 0, {}}, Case{2, 5, -1, {3, 4, 5}}, Case{6, 3, 1, {3, 4, 5}}, Case{1, 0, 1, {0}}}) {
        const auto move = DressageRankControl::GetMiniRankMove(c.from, c.to);
        EXPECT_EQ(move.direction, c.direction);
        EXPECT_EQ(move.movingPlaces, c.moving);
    }
}

} // namespace
