/*
 * Checks the duel's scoring rules on plain data, with no popup or scene. Table text is parsed into
 * league windows, tap values and opponent chances; Prepare draws an opponent from them,
 * ClickEndSetResultValue adds up both sides' taps, and the totals decide the result. Prepare
 * resets the taps and draws the opponent, so a test that needs fixed numbers overwrites those
 * fields after calling it. Seeded random sources keep the draws repeatable.
 */
#include "game/competition/DressageMiniGameData.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "runtime/base/Random.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::ClickResultType;
using game::DressageMiniGameData;
using game::UserDUStyleType;

// The difficulty block gives the width of each colour, not its outer bound: Bronze's 30, 25 and 15
// become 30, 55 and 70 when parsed. The CRLF line ends and blank rows are part of what the parser
// has to cope with. The multiplier block holds the tap value per colour, with the random value in
// its last column.
const char* kDuelScoreTable = "DressageScore\r\n"
                              "\r\n"
                              "DU score,value\r\n"
                              "Style point,2\r\n"
                              "\r\n"
                              "Dance Move Score,100\r\n"
                              "\r\n"
                              "Mini game difficulty,Green,Yellow,Red,Grey,Pin move time\r\n"
                              "League,%,%,%,%,s\r\n"
                              "Bronze,30%,25%,15%,30%,1.6\r\n"
                              "Silver,20%,20%,20%,40%,1.0\r\n"
                              "\r\n"
                              "Mini game score multiplier,Green,Yellow,Red,Grey,Random\r\n"
                              "League,x,x,x,x,+-\r\n"
                              "Bronze,3.0,2.0,1.0,0,10\r\n"
                              "Silver,4,3,2,1,0\r\n";

// Rows run Lower, Same, Higher, and the parsed arrays are indexed in that order. Each chance
// column adds up to 100, for instance 40 + 40 + 20 for regular items.
const char* kDuelOpponentTable =
    "DressageOpponent\r\n"
    "\r\n"
    "Chance for opponent DU style value,Only regular items,At least one premium item\r\n"
    "Lower,40%,20%\r\n"
    "Same,40%,40%\r\n"
    "Higher,20%,40%\r\n"
    "\r\n"
    "Oppnent possible DU style value,From,To\r\n"
    "Lower,0.6,0.9\r\n"
    "Same,0.9,1.1\r\n"
    "Higher,1.1,1.4\r\n"
    "\r\n"
    "Chance for opponent mini game score,Chance\r\n"
    "Lower,35%\r\n"
    "Same,40%\r\n"
    "Higher,25%\r\n";

DressageMiniGameData::Tables DuelScoringTables() {
    return DressageMiniGameData::ParseTables(comptest::Rows(kDuelScoreTable),
                                             comptest::Rows(kDuelOpponentTable));
}

// Adds nothing to the engine fixture, which supplies the log checks; the tests build their own
// duel data.
class DuelScoringTest : public hftest::EngineFixture {};

TEST_F(DuelScoringTest, TheTablesGiveCumulatedWindowsTapValuesAndOpponentChances) {
    const DressageMiniGameData::Tables t = DuelScoringTables();
    EXPECT_FLOAT_EQ(t.StylePointValue, 2.0f);
    EXPECT_EQ(t.DanceMoveScore, 100);
    // The size is asserted first because the following lines index both leagues.
    ASSERT_EQ(t.leagues.size(), 2u);
    EXPECT_FLOAT_EQ(t.leagues[0].green, 30);
    EXPECT_FLOAT_EQ(t.leagues[0].yellow, 55);
    EXPECT_FLOAT_EQ(t.leagues[0].red, 70);
    EXPECT_FLOAT_EQ(t.leagues[1].pinMoveTime, 1.0f);
    EXPECT_FLOAT_EQ(t.leagues[1].clickGrey, 1);
    EXPECT_FLOAT_EQ(t.leagues[1].ClickValueRandomValue, 0);
    // A league past the table plays the last row.
    EXPECT_FLOAT_EQ(t.League(4).green, 20);
    // Row 2 is Higher and column 1 is the premium-item column, hence 40. In the style factors, row
    // 0 with column 0 is the lower end of the Lower range, 0.6.
    EXPECT_EQ(t.opponent.styleChance[2][1], 40);
    EXPECT_FLOAT_EQ(t.opponent.styleFactor[0][0], 0.6f);
    EXPECT_EQ(t.opponent.clickChance[1], 40);
    // Blank rows and CRLF line ends must not be reported as broken rows.
    EXPECT_FALSE(LogContains("malformed"));
}

// The fallback works value by value. The word "lots" leaves the style value at 1.5, the absent
// dance-move row leaves 200, and the unreadable "x" leaves Bronze's green at 30. The missing
// multiplier block and the empty opponent table keep their built-in numbers too. The log counts
// leagues from 1, so league 1 there is leagues[0] here.
TEST_F(DuelScoringTest, ABrokenOrMissingTableRowKeepsTheShippedValueAndIsLogged) {
    const DressageMiniGameData::Tables t = DressageMiniGameData::ParseTables(
        comptest::Rows("Style point,lots\nMini game difficulty\nLeague\nBronze,x,25%,15%,30%,1.6\n"), {});
    EXPECT_FLOAT_EQ(t.StylePointValue, 1.5f);
    EXPECT_EQ(t.DanceMoveScore, 200);
    ASSERT_EQ(t.leagues.size(), 1u);
    EXPECT_FLOAT_EQ(t.leagues[0].green, 30);
    EXPECT_FLOAT_EQ(t.leagues[0].clickGreen, 3);
    EXPECT_EQ(t.opponent.clickChance[0], 35);
    ExpectLogContains("\"Style point\" missing or malformed");
    ExpectLogContains("difficulty of league 1");
    ExpectLogContains("DressageOpponent");
}

TEST_F(DuelScoringTest, APinPositionIsJudgedByTheWindowsAroundTheMiddle) {
    struct Case {
        float pin;
        ClickResultType expected;
    };
    // Green 30, yellow 55, red 70 (cumulated): perfect within 0.15 of the middle, good within
    // 0.275, pass within 0.35.
    for (const Case c : {Case{0.5f, ClickResultType::Perfect}, Case{0.64f, ClickResultType::Perfect},
                         Case{0.36f, ClickResultType::Perfect}, Case{0.66f, ClickResultType::Good},
                         Case{0.26f, ClickResultType::Good}, Case{0.77f, ClickResultType::Good},
                         Case{0.8f, ClickResultType::pass}, Case{0.16f, ClickResultType::pass},
                         Case{0.86f, ClickResultType::miss}, Case{0.0f, ClickResultType::miss},
                         Case{1.0f, ClickResultType::miss}}) {
        EXPECT_EQ(DressageMiniGameData::JudgePin(c.pin, 30, 55, 70), c.expected) << c.pin;
    }
}

// The tendency moves the answer by one grade and stops at both ends: a miss cannot drop further
// and a Perfect cannot rise.
TEST_F(DuelScoringTest, TheOpponentAnswersATapOneGradeLowerTheSameOrOneHigher) {
    struct Case {
        ClickResultType tap;
        int tendency;
        ClickResultType answer;
    };
    using R = ClickResultType;
    for (const Case c :
         {Case{R::Perfect, -1, R::Good}, Case{R::Good, -1, R::pass}, Case{R::pass, -1, R::miss},
          Case{R::miss, -1, R::miss}, Case{R::Perfect, 0, R::Perfect}, Case{R::pass, 0, R::pass},
          Case{R::miss, 1, R::pass}, Case{R::pass, 1, R::Good}, Case{R::Good, 1, R::Perfect},
          Case{R::Perfect, 1, R::Perfect}}) {
        EXPECT_EQ(DressageMiniGameData::OpponentAnswer(c.tap, c.tendency), c.answer)
            << static_cast<int>(c.tap) << " " << c.tendency;
    }
}

TEST_F(DuelScoringTest, TapsAddTheirValuesAndTheOpponentRunsOutOfAnswersIntoMisses) {
    DressageMiniGameData data;
    base::Random random(7);
    // Index 1 is Silver, where Perfect, Good, pass and miss are worth 4, 3, 2 and 1, so even a
    // miss adds a point.
    data.Prepare(DuelScoringTables(), 1, false, UserDUStyleType::OnlyRegularItems, 50, random);
    // Replaces the drawn tendencies to fix the answers. They are used up from the front, one per
    // tap, and the third tap finds the list empty.
    data.opponentClickTendencies = {1, -1};
    data.ClickEndSetResultValue(ClickResultType::Good);    // opponent Perfect
    data.ClickEndSetResultValue(ClickResultType::Perfect); // opponent Good
    data.ClickEndSetResultValue(ClickResultType::Perfect); // opponent miss: no tendency left
    EXPECT_FLOAT_EQ(data.playerClickTotal, 3 + 4 + 4);
    EXPECT_FLOAT_EQ(data.opponentClickTotal, 4 + 3 + 1);
    EXPECT_EQ(data.opponentClicks.back(), ClickResultType::miss);
    EXPECT_TRUE(data.opponentClickTendencies.empty());
}

TEST_F(DuelScoringTest, ScoresFollowStyleTapsAndOffsetsAndATieIsAWin) {
    struct Case {
        int playerStyle, opponentStyle;
        // In the first case a player style of 50 is worth 100 points, so 9 x 100 + 3 = 903 and the
        // total is 1103. The opponent gets 9 x 80 - 4 = 716 and a total of 896. The last two cases
        // differ by one point of offset: 300 against 300 is a win, 300 against 301 a loss.
        float playerClicks, opponentClicks;
        int playerOffset, opponentOffset;
        int playerTotal, opponentTotal, result;
    };
    // Style point value 2, dance-move score 100: total = 2s + 100 + trunc(clicks x 2s + offset).
    for (const Case c : {Case{50, 40, 9, 9, 3, -4, 100 + 100 + 903, 80 + 100 + 716, 1},
                         Case{10, 12, 4.5f, 3, 0, 0, 20 + 100 + 90, 24 + 100 + 72, 1},
                         Case{10, 10, 3, 3, -2, -2, 20 + 100 + 58, 20 + 100 + 58, 1},
                         Case{20, 10, 4, 8, 0, 20, 40 + 100 + 160, 20 + 100 + 180, 1},
                         Case{20, 10, 4, 8, 0, 21, 40 + 100 + 160, 20 + 100 + 181, 2}}) {
        DressageMiniGameData data;
        base::Random random(1);
        data.Prepare(DuelScoringTables(), 0, false, UserDUStyleType::OnlyRegularItems, c.playerStyle, random);
        // These fields are written after Prepare, which would otherwise replace them with its own
        // draws.
        data.opponentStylePoints = c.opponentStyle;
        data.playerClickTotal = c.playerClicks;
        data.opponentClickTotal = c.opponentClicks;
        data.playerRandomOffset = c.playerOffset;
        data.opponentRandomOffset = c.opponentOffset;
        EXPECT_EQ(data.PlayerTotalScore(), c.playerTotal) << c.playerStyle;
        EXPECT_EQ(data.OpponentTotalScore(), c.opponentTotal) << c.opponentStyle;
        EXPECT_EQ(data.GameResult(), c.result) << c.playerStyle << " " << c.opponentStyle;
    }
    DressageMiniGameData bar;
    base::Random random(1);
    bar.Prepare(DuelScoringTables(), 0, false, UserDUStyleType::OnlyRegularItems, 50, random);
    // 1.2 x 50 x 2 = 120, times 2.2 is 264, plus Bronze's random value 10 gives 274. The cast cuts
    // the fraction just as an integer bar value does.
    EXPECT_EQ(bar.BarFullValue(), static_cast<int>(10 + 2.2f * (1.2f * 50 * 2)));
}

// The third argument marks the first duel. It forces level -1 even with premium items, so a player
// style of 100 meets an opponent between 0.6 and 0.9 of it, that is 60 to 90. Both sides share one
// offset, which therefore cannot tip the result.
TEST_F(DuelScoringTest, TheFirstDuelMeetsAWeakerOpponentThatAnswersEveryTapLower) {
    for (int seed = 1; seed <= 40; ++seed) {
        DressageMiniGameData data;
        base::Random random(seed);
        data.Prepare(DuelScoringTables(), 0, true, UserDUStyleType::AtLastOnePremiunItem, 100, random);
        EXPECT_EQ(data.opponentStyleLevel, -1);
        EXPECT_GE(data.opponentStylePoints, 60);
        EXPECT_LE(data.opponentStylePoints, 90);
        EXPECT_EQ(data.opponentClickTendencies, (std::vector<int>{-1, -1, -1}));
        EXPECT_EQ(data.opponentRandomOffset, data.playerRandomOffset);
        EXPECT_GE(data.playerRandomOffset, -10);
        EXPECT_LE(data.playerRandomOffset, 11);
    }
}

TEST_F(DuelScoringTest, DrawsStayInTheirRangesAndAPreparedDuelForgetsTheLastOne) {
    std::set<int> levels;
    std::set<std::vector<int>> playerOrders;
    // Two hundred seeds are enough for the three levels and both player orders to turn up, which
    // the exact set comparisons after the loop depend on.
    for (int seed = 1; seed <= 200; ++seed) {
        DressageMiniGameData data;
        base::Random random(seed);
        data.Prepare(DuelScoringTables(), 0, false, UserDUStyleType::OnlyRegularItems, 100, random);
        levels.insert(data.opponentStyleLevel);
        playerOrders.insert(data.PlayerTrotList);
        EXPECT_EQ(data.PlayerCameraList, data.PlayerTrotList);
        ASSERT_EQ(data.OpponentTrotList.size(), 3u);
        for (int figure : data.OpponentTrotList) {
            EXPECT_GE(figure, 1);
            EXPECT_LE(figure, 3);
        }
        EXPECT_EQ(data.OpponentCameraList, data.OpponentTrotList);
        for (int tendency : data.opponentClickTendencies) {
            EXPECT_TRUE(tendency >= -1 && tendency <= 1);
        }
    }
    EXPECT_EQ(levels, (std::set<int>{-1, 0, 1}));
    // Figure 4 comes last in both orders; the draw merely swaps 2 and 3.
    EXPECT_EQ(playerOrders, (std::set<std::vector<int>>{{2, 3, 4}, {3, 2, 4}}));

    DressageMiniGameData data;
    base::Random random(3);
    data.Prepare(DuelScoringTables(), 0, false, UserDUStyleType::OnlyRegularItems, 100, random);
    // Uses up one tendency and leaves a tap behind, so the second Prepare has something to clear.
    data.ClickEndSetResultValue(ClickResultType::Perfect);
    data.OpponentRoleData.name = "old";
    data.Prepare(DuelScoringTables(), 0, false, UserDUStyleType::OnlyRegularItems, 100, random);
    EXPECT_TRUE(data.playerClicks.empty());
    EXPECT_FLOAT_EQ(data.playerClickTotal, 0);
    EXPECT_EQ(data.opponentClickTendencies.size(), 3u);
    // Compared with a default-built role, so the test holds whatever the default name is.
    EXPECT_EQ(data.OpponentRoleData.name, game::RoleData{}.name);
}

} // namespace
