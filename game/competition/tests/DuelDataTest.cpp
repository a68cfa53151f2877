/*
 * Tests the rules of a duel on plain data, with no scene. Text tables are parsed into Tables,
 * Prepare rolls an opponent from them with a seeded generator, taps go in one at a time, and the
 * score methods turn styles, taps and addends into totals and a result. Many tests overwrite
 * rolled fields after Prepare to fix the numbers they check, while others run many seeds and check
 * ranges. A test builds its own data, so nothing but the build setting has to be put back
 * afterwards.
 */
#include "game/competition/DressageMiniGameData.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "runtime/base/Random.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::ClickResultType;
using game::DressageMiniGameData;
using game::UserDUStyleType;

// The style value 2 and dance score 100 differ from the built-in 1.5 and 200, so a test can tell a
// parsed value from a fallback. Zone percentages are given as widths that add up to 100 in a row,
// such as 30, 25, 15 and 30. The two leagues differ in their values, which shows when the wrong
// row is used.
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

// Each column of chances adds up to 100. The From and To values are factors on the player's style
// points: with 100 points, Lower gives an opponent between 60 and 90.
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

// The reward cell is quoted because it holds a comma, and must be read as one cell. The third and
// fourth columns are the medal ranges.
const char* kDuelDataRankTable = "DressageRankData\r\n"
                                 "League Info\r\n"
                                 "bronze,Bronze,0,49,\"Coin,300\"\r\n"
                                 "silver,Silver,50,149,\"Coin,600\"\r\n"
                                 "gold,Gold,150,422,\"Coin,1000\"\r\n"
                                 "\r\n";

// Three riders are enough to show both name rules, the skipped first row and the cut at the
// ampersand, beside a name that stays as it is.
const char* kDuelDataOpponentsTable = "OpponentsData\r\n"
                                      "\r\n"
                                      "Opponent ID\r\n"
                                      "ID,Name,Trophies\r\n"
                                      "1,Marisol,7\r\n"
                                      "2,Avery & Comet,14\r\n"
                                      "3,Brooke,21\r\n";

// Parses anew on each call, so a test may change the tables it got without touching another's.
DressageMiniGameData::Tables DuelDataTables() {
    return DressageMiniGameData::ParseTables(comptest::Rows(kDuelScoreTable), comptest::Rows(kDuelOpponentTable),
                                             comptest::Rows(kDuelDataRankTable),
                                             comptest::Rows(kDuelDataOpponentsTable));
}

// A duel prepared over the test tables: league, player level 10, unlock level 5.
DressageMiniGameData DuelDataPrepared(int seed, bool firstRun = false, int league = 0, int stylePoints = 100,
                                      UserDUStyleType type = UserDUStyleType::OnlyRegularItems) {
    DressageMiniGameData data;
    // The generator is local and starts from the seed, so equal arguments give an equal duel.
    base::Random random(seed);
    // The tables are a temporary that ends with this statement, so the data has to keep for itself
    // whatever the later score calls need.
    data.Prepare(DuelDataTables(), league, 10, firstRun, 5, type, stylePoints, random);
    return data;
}

class DuelDataTest : public hftest::EngineFixture {
protected:
    // Puts the build setting back, since the debug score test changes it for the whole process and
    // later tests would otherwise run with its last value.
    void TearDown() override {
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
};

TEST_F(DuelDataTest, TheTablesGiveCumulativeZonesTapValuesChancesRangesAndNames) {
    const DressageMiniGameData::Tables t = DuelDataTables();
    EXPECT_FLOAT_EQ(t.score.StylePointValue, 2.0f);
    EXPECT_FLOAT_EQ(t.score.DanceMoveScore, 100);
    ASSERT_EQ(t.score.LeagueDataList.size(), 2u);
    const game::DressageScoreLeagueGLDData& bronze = t.score.LeagueDataList[0];
    EXPECT_EQ(bronze.LeagueName, "Bronze");
    EXPECT_FLOAT_EQ(bronze.GreenPercentValue, 30);
    // Green, yellow and red are stored as running sums: 30, then 30 + 25 = 55, then 55 + 15 = 70.
    // Grey keeps its own width of 30, which is what remains up to 100.
    EXPECT_FLOAT_EQ(bronze.YellowPercentValue, 55);
    EXPECT_FLOAT_EQ(bronze.RedPercentValue, 70);
    EXPECT_FLOAT_EQ(bronze.GreyPercentValue, 30);
    EXPECT_FLOAT_EQ(t.score.LeagueDataList[1].PinMoveTime, 1.0f);
    EXPECT_FLOAT_EQ(t.score.LeagueDataList[1].GreyClickValue, 1);
    EXPECT_FLOAT_EQ(t.score.LeagueDataList[1].ClickValueRandomValue, 0);
    // A league past the table plays the last row.
    EXPECT_FLOAT_EQ(t.League(4).GreenPercentValue, 20);
    // The three chances stand in the order lower, same, higher, so index 2 is the Higher row, here
    // from the premium column.
    EXPECT_FLOAT_EQ(t.opponent.OpponetDUStyleDic.at(UserDUStyleType::AtLastOnePremiunItem)[2], 40);
    EXPECT_FLOAT_EQ(t.opponent.OppnentPossibleDUStyleValuePairList[0].first, 0.6f);
    EXPECT_FLOAT_EQ(t.opponent.SameAsPlayerMiniGameScore, 40);
    EXPECT_EQ(t.leagueMedalRanges, (std::vector<std::pair<int, int>>{{0, 49}, {50, 149}, {150, 422}}));
    // The first rider's row is skipped; a name is cut at its "&".
    EXPECT_EQ(t.opponentNames, (std::vector<std::string>{"Avery", "Brooke"}));
    // Blank lines, titles and heading rows must pass without a complaint; otherwise real faults in
    // a table would be lost among false ones.
    EXPECT_FALSE(LogContains("malformed"));
}

TEST_F(DuelDataTest, ABrokenOrMissingTableRowKeepsTheShippedValueAndIsLogged) {
    // Several faults at once: a word where the style value belongs, no dance score row, an
    // unreadable green width, no multiplier section, and an empty opponent table. The rank and
    // opponent name tables are not passed at all.
    const DressageMiniGameData::Tables t = DressageMiniGameData::ParseTables(
        comptest::Rows("DU score\nStyle point,lots\nMini game difficulty\nLeague\nBronze,x,25%,15%,30%,1.6\n"), {});
    EXPECT_FLOAT_EQ(t.score.StylePointValue, 1.5f);
    EXPECT_FLOAT_EQ(t.score.DanceMoveScore, 200);
    // The row with the bad cell still counts as a league; just that cell falls back, to 30.
    ASSERT_EQ(t.score.LeagueDataList.size(), 1u);
    EXPECT_FLOAT_EQ(t.score.LeagueDataList[0].GreenPercentValue, 30);
    EXPECT_FLOAT_EQ(t.score.LeagueDataList[0].GreenClickValue, 3);
    EXPECT_FLOAT_EQ(t.opponent.LowerThanPlayerMiniGameScore, 35);
    EXPECT_TRUE(t.opponentNames.empty());
    ExpectLogContains("\"DU score\" missing or malformed");
    ExpectLogContains("difficulty of league 1");
    ExpectLogContains("DressageOpponent");

    // Without names or medal ranges a duel still starts: no name, medals from the fallback range.
    DressageMiniGameData data;
    base::Random random(2);
    // League 3 lies past the single parsed row and there are no medal ranges, so Prepare has to
    // manage with the last row and the fallback.
    data.Prepare(t, 3, 10, false, 5, UserDUStyleType::OnlyRegularItems, 100, random);
    EXPECT_TRUE(data.OpponentName.empty());
    EXPECT_GE(data.OpponentMedalCount, 0);
}

TEST_F(DuelDataTest, TheOpponentAnswersByTheTendencyTable) {
    using R = ClickResultType;
    // In rising order with none at the end, so that an answer one place to the left or right is
    // one step worse or better.
    const R taps[5] = {R::miss, R::pass, R::Good, R::Perfect, R::none};
    struct Row {
        int tendency;
        R answers[5];
    };
    // Tendency 0 repeats the tap, -1 answers one step lower and 1 one step higher. The ends hold:
    // a miss stays a miss, a Perfect stays Perfect. An absent tap becomes a miss under -1 and 1
    // but stays none under 0, and a tendency outside the three, such as 2, gives none.
    for (const Row& row : {Row{0, {R::miss, R::pass, R::Good, R::Perfect, R::none}},
                           Row{-1, {R::miss, R::miss, R::pass, R::Good, R::miss}},
                           Row{1, {R::pass, R::Good, R::Perfect, R::Perfect, R::miss}},
                           Row{2, {R::none, R::none, R::none, R::none, R::none}}}) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(DressageMiniGameData::OpponentAnswer(taps[i], row.tendency), row.answers[i])
                << "tendency " << row.tendency << ", tap " << static_cast<int>(taps[i]);
        }
    }
}

TEST_F(DuelDataTest, TapsAddTheirValuesAndTheOpponentRunsOutOfTendenciesIntoMisses) {
    // League 1 is Silver, whose taps are worth 4, 3, 2 and 1 and whose random spread is 0.
    DressageMiniGameData data = DuelDataPrepared(7, false, 1, 50);
    // Two tendencies for three taps. They are used up from the front, one for each tap: Good with
    // 1 becomes Perfect, Perfect with -1 becomes Good, and the third tap finds the list empty.
    data.OpponentClickRandomValueList = {1, -1};
    data.ClickEndSetResultValue(ClickResultType::Good);    // opponent Perfect
    data.ClickEndSetResultValue(ClickResultType::Perfect); // opponent Good
    data.ClickEndSetResultValue(ClickResultType::none);    // opponent miss: no tendency left
    // A tap that never came is worth the grey value, 1 in Silver, just like a miss.
    EXPECT_EQ(data.PlayerResultValueList, (std::vector<float>{3, 4, 1}));
    EXPECT_FLOAT_EQ(data.playerResultTotalValue, 3 + 4 + 1);
    EXPECT_EQ(data.OpponentClickValueList, (std::vector<float>{4, 3, 1}));
    EXPECT_FLOAT_EQ(data.OpponentClickTotalValue, 4 + 3 + 1);
    EXPECT_EQ(data.opponentClicks.back(), ClickResultType::miss);
    EXPECT_TRUE(data.OpponentClickRandomValueList.empty());
    EXPECT_EQ(data.OpponentClickRandomValueListCopy.size(), 3u) << "the copy stays as drawn";
}

TEST_F(DuelDataTest, ScoresFollowStyleTapsAndAddendsAndATieIsAWin) {
    // In the last field 1 is a win for the player and 2 a loss.
    struct Case {
        int playerStyle, opponentStyle;
        float playerTaps, opponentTaps;
        float playerAddend, opponentAddend;
        int playerTotal, opponentTotal, result;
    };
    // Style point value 2, dance-move score 100: total = 2s + 100 + trunc(taps x 2s + addend).
    for (const Case c : {Case{50, 40, 9, 9, 3, -4, 100 + 100 + 903, 80 + 100 + 716, 1},
                         Case{10, 12, 4.5f, 3, 0, 0, 20 + 100 + 90, 24 + 100 + 72, 1},
                         Case{10, 10, 3, 3, -2, -2, 20 + 100 + 58, 20 + 100 + 58, 1},
                         Case{20, 10, 4, 8, 0, 20, 40 + 100 + 160, 20 + 100 + 180, 1},
                         Case{20, 10, 4, 8, 0, 21, 40 + 100 + 160, 20 + 100 + 181, 2},
                         Case{20, 10, 0, 0, 0, -300, 40 + 100 + 0, 20 + 100 - 300, 1}}) {
        // Prepare has to run first for the table values; the fields set after it replace its
        // rolls, so chance has no part in the totals. First row: 2 x 50 = 100 for style, 100 for
        // the dance move and 9 x 100 + 3 = 903 for the taps make 1103, against 80 + 100 + 716 =
        // 896.
        DressageMiniGameData data = DuelDataPrepared(1, false, 0, c.playerStyle);
        data.OpponentDUStylePoint = c.opponentStyle;
        data.playerResultTotalValue = c.playerTaps;
        data.OpponentClickTotalValue = c.opponentTaps;
        data.playerCompetitionScoreRandomValue = c.playerAddend;
        data.opponentCompetitionScoreRandomValue = c.opponentAddend;
        // Both sides get the same dance-move score, so it never decides a duel.
        EXPECT_EQ(data.GetPlayerDanceMoveScore(), data.GetOpponentDanceMoveScore());
        EXPECT_EQ(data.PlayerTotalScore(), c.playerTotal) << c.playerStyle;
        EXPECT_EQ(data.OpponentTotalScore(), c.opponentTotal) << c.opponentStyle;
        // The fourth and fifth rows stand on either side of the tie: 300 against 300 is still a
        // win, 300 against 301 a loss. In the last row the addend takes the opponent to -180, so a
        // total is not held at zero.
        EXPECT_EQ(data.GameResult(), c.result) << c.playerStyle << " " << c.opponentStyle;
    }
    // Full bar: random addend + x + 1.2x with x = points x 1.2 x style point value.
    EXPECT_EQ(DuelDataPrepared(1, false, 0, 50).GetScoreBarMaxValue(), static_cast<int>(10 + 120 + 144));
    EXPECT_EQ(DuelDataPrepared(1, false, 1, 0).GetScoreBarMaxValue(), 0) << "no style points, no random";
}

TEST_F(DuelDataTest, TheFirstRunMeetsAWeakerOpponentWithEqualAddendsWhoAnswersEveryTapLower) {
    for (int seed = 1; seed <= 40; ++seed) {
        // The premium column gives a lower opponent a chance of just 20%, so finding one with all
        // 40 seeds shows that the first run sets it and does not roll it.
        DressageMiniGameData data = DuelDataPrepared(seed, true, 0, 100, UserDUStyleType::AtLastOnePremiunItem);
        EXPECT_TRUE(data.FTUE);
        EXPECT_EQ(data.OpponentDUStyleValueType, -1);
        EXPECT_GE(data.OpponentDUStylePoint, 60);
        EXPECT_LE(data.OpponentDUStylePoint, 90);
        // One tendency for each of the three taps, all one step down.
        EXPECT_EQ(data.OpponentClickRandomValueList, (std::vector<int>{-1, -1, -1}));
        // Equal addends keep chance from lifting the weaker opponent above the player.
        EXPECT_EQ(data.opponentCompetitionScoreRandomValue, data.playerCompetitionScoreRandomValue);
        EXPECT_GE(data.playerCompetitionScoreRandomValue, -10);
        EXPECT_LE(data.playerCompetitionScoreRandomValue, 11);
        // The addend is kept as a float but must be a whole number.
        EXPECT_EQ(data.playerCompetitionScoreRandomValue, std::trunc(data.playerCompetitionScoreRandomValue));
    }
    // Now with real taps, to see the three tendencies at work: each answer is one step below its
    // tap.
    DressageMiniGameData data = DuelDataPrepared(3, true);
    for (ClickResultType tap : {ClickResultType::Perfect, ClickResultType::Good, ClickResultType::pass}) {
        data.ClickEndSetResultValue(tap);
    }
    EXPECT_EQ(data.opponentClicks,
              (std::vector<ClickResultType>{ClickResultType::Good, ClickResultType::pass, ClickResultType::miss}));
}

TEST_F(DuelDataTest, SeededRollsKeepTheOpponentsLevelMedalsAndFiguresInTheirRanges) {
    // The sets collect what the seeds produced. The range checks in the loop would also pass if
    // one outcome came up every time; the sets show at the end that all the expected ones
    // occurred.
    std::set<int> types;
    std::set<std::vector<int>> playerOrders;
    std::set<std::string> names;
    for (int seed = 1; seed <= 200; ++seed) {
        // Gold: its range ends at 422, so the medals roll up to 998.
        const DressageMiniGameData data = DuelDataPrepared(seed, false, 2);
        types.insert(data.OpponentDUStyleValueType);
        names.insert(data.OpponentName);
        playerOrders.insert(data.PlayerTrotList);
        // The level follows the rolled type around the player's level 10: one or two below, equal,
        // or one or two above.
        switch (data.OpponentDUStyleValueType) {
        case -1:
            EXPECT_TRUE(data.OpponentLevel == 8 || data.OpponentLevel == 9) << data.OpponentLevel;
            break;
        case 0:
            EXPECT_EQ(data.OpponentLevel, 10);
            break;
        default:
            EXPECT_TRUE(data.OpponentLevel == 11 || data.OpponentLevel == 12) << data.OpponentLevel;
        }
        // The upper end is exclusive, so the highest roll is 998. Gold's 422 from the table is
        // replaced by 999.
        EXPECT_EQ(data.CurDressageScoreLeagueGLDData.MedalPair, (std::pair<int, int>{150, 999}));
        EXPECT_GE(data.OpponentMedalCount, 150);
        EXPECT_LE(data.OpponentMedalCount, 998);
        // The camera list has to match the figure list entry by entry, for the player here and for
        // the opponent below.
        EXPECT_EQ(data.PlayerCameraList, data.PlayerTrotList);
        ASSERT_EQ(data.OpponentTrotList.size(), 3u);
        for (int figure : data.OpponentTrotList) {
            EXPECT_GE(figure, 1);
            EXPECT_LE(figure, 3);
        }
        EXPECT_EQ(data.OpponentCameraList, data.OpponentTrotList);
        EXPECT_EQ(data.OpponentClickRandomValueListCopy, data.OpponentClickRandomValueList);
    }
    EXPECT_EQ(types, (std::set<int>{-1, 0, 1}));
    // The first two figures may change places; 4 stays last.
    EXPECT_EQ(playerOrders, (std::set<std::vector<int>>{{2, 3, 4}, {3, 2, 4}}));
    EXPECT_EQ(names, (std::set<std::string>{"Avery", "Brooke"}));

    // The same seed rolls the same duel.
    const DressageMiniGameData a = DuelDataPrepared(11), b = DuelDataPrepared(11);
    EXPECT_EQ(a.OpponentLevel, b.OpponentLevel);
    EXPECT_EQ(a.OpponentDUStylePoint, b.OpponentDUStylePoint);
    EXPECT_EQ(a.OpponentClickRandomValueList, b.OpponentClickRandomValueList);
    EXPECT_EQ(a.OpponentMedalCount, b.OpponentMedalCount);
}

TEST_F(DuelDataTest, WithoutLowerOrSameChancesTheOpponentIsAboveAndNeverBelowTheUnlockLevel) {
    DressageMiniGameData::Tables tables = DuelDataTables();
    // With the whole chance on the third entry the type can only be 1, whatever the seed.
    tables.opponent.OpponetDUStyleDic[UserDUStyleType::OnlyRegularItems] = {0, 0, 100};
    for (int seed = 1; seed <= 30; ++seed) {
        DressageMiniGameData data;
        base::Random random(seed);
        data.Prepare(tables, 0, 10, false, 5, UserDUStyleType::OnlyRegularItems, 100, random);
        EXPECT_EQ(data.OpponentDUStyleValueType, 1);
        EXPECT_TRUE(data.OpponentLevel == 11 || data.OpponentLevel == 12);
    }
    tables.opponent.OpponetDUStyleDic[UserDUStyleType::OnlyRegularItems] = {100, 0, 0};
    for (int seed = 1; seed <= 30; ++seed) {
        DressageMiniGameData data;
        base::Random random(seed);
        // Level 6 stands just above the unlock level 5, so both possible rolls end there: 6 - 1 is
        // 5, and 6 - 2 = 4 is raised to 5.
        data.Prepare(tables, 0, 6, false, 5, UserDUStyleType::OnlyRegularItems, 100, random);
        EXPECT_EQ(data.OpponentDUStyleValueType, -1);
        EXPECT_EQ(data.OpponentLevel, 5) << "level 6 minus 1 or 2, held at the unlock level";
    }
}

// The data lives for the process: a second duel must start from nothing the first one left.
TEST_F(DuelDataTest, ASecondDuelOnTheSameDataEqualsAFreshlyPreparedOne) {
    // The first duel differs from the second in first run, league and style points, so a value
    // left over from it would show.
    DressageMiniGameData reused = DuelDataPrepared(5, true, 1, 80);
    for (ClickResultType tap : {ClickResultType::Perfect, ClickResultType::Good, ClickResultType::miss}) {
        reused.ClickEndSetResultValue(tap);
    }
    // Fields that taps do not change are altered by hand, so that Prepare has to clear them as
    // well.
    reused.OpponentRoleData.name = "old";
    reused.DebugOpponentScoreChange = 2000;
    reused.OpponentClickRandomValueList = {1};

    // Two generators with the same seed. A shared one would have moved on after the first Prepare,
    // and the two duels would differ through their rolls alone.
    base::Random again(9), fresh(9);
    reused.Prepare(DuelDataTables(), 0, 10, false, 5, UserDUStyleType::OnlyRegularItems, 100, again);
    DressageMiniGameData expected;
    expected.Prepare(DuelDataTables(), 0, 10, false, 5, UserDUStyleType::OnlyRegularItems, 100, fresh);

    EXPECT_FALSE(reused.FTUE);
    EXPECT_TRUE(reused.PlayerResultValueList.empty());
    EXPECT_TRUE(reused.OpponentClickValueList.empty());
    EXPECT_TRUE(reused.playerClicks.empty());
    EXPECT_FLOAT_EQ(reused.playerResultTotalValue, 0);
    EXPECT_FLOAT_EQ(reused.OpponentClickTotalValue, 0);
    EXPECT_EQ(reused.DebugOpponentScoreChange, 0);
    EXPECT_EQ(reused.OpponentRoleData.name, game::RoleData{}.name);
    // From here on rolled values are compared with the fresh duel, since their right value depends
    // on the seed; those above have a fixed start value.
    EXPECT_EQ(reused.OpponentClickRandomValueList, expected.OpponentClickRandomValueList);
    EXPECT_EQ(reused.OpponentDUStyleValueType, expected.OpponentDUStyleValueType);
    EXPECT_EQ(reused.OpponentDUStylePoint, expected.OpponentDUStylePoint);
    EXPECT_EQ(reused.OpponentName, expected.OpponentName);
    EXPECT_EQ(reused.OpponentMedalCount, expected.OpponentMedalCount);
    EXPECT_EQ(reused.PlayerTrotList, expected.PlayerTrotList);
    EXPECT_EQ(reused.leagueIndex, 0);
    EXPECT_EQ(reused.GetScoreBarMaxValue(), expected.GetScoreBarMaxValue());
    EXPECT_EQ(reused.PlayerTotalScore(), expected.PlayerTotalScore());
    EXPECT_EQ(reused.OpponentTotalScore(), expected.OpponentTotalScore());
}

TEST_F(DuelDataTest, TheDebugScoreChangeCountsInDevelopmentBuildsOnly) {
    for (bool development : {false, true}) {
        // The setting belongs to the process, not to the data, which is why the fixture resets it.
        fw::BuildSettings::set_DevelopmentBuild(development);
        DressageMiniGameData data = DuelDataPrepared(4);
        // Taken while the change is still 0, so it is the plain score under either setting.
        const int before = data.GetOpponentCompetitionScore();
        data.DebugOpponentScoreChange = -2000;
        EXPECT_EQ(data.GetOpponentCompetitionScore(), development ? before - 2000 : before) << development;
        // Clears the change, so the development build must return to the plain score too.
        data.InitDebug();
        EXPECT_EQ(data.GetOpponentCompetitionScore(), before);
    }
}

} // namespace
