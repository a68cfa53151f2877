/*
 * Checks the simulated league behind the tournament, from reading its parameters to the player's
 * rank. A parameter table gives the medal target, the season's length and the tick interval;
 * MeanGain turns them into an average gain, and RunTick deals gains to riders by drawn numbers.
 * RunDueTicks catches up on the ticks that elapsed time makes due, and RefreshLeague joins this
 * with the saved contenders and ranks. Rules for single ticks use scripted draws, so exact medals
 * can be expected, while longer runs use a seeded generator and check limits and counts.
 */
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "runtime/base/Random.h"
#include "runtime/engine/io/File.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace {

using game::TempRefreshParameter;
using Manager = game::DressageCompetitionDataManager;

// Round numbers that keep the arithmetic simple: 240 medals over 1000 s with a tick every 100 s
// make 10 ticks of 24 on average. The contenders cell is quoted because its pairs contain commas,
// and the doubled and the closing semicolon leave empty pieces for the reader to skip.
const char* kLeagueParameters = "NeedMedalMin,240\n"
                                "StartMedal,5\n"
                                "TotalTime,1000\n"
                                "SecSecsToRefresh,100\n"
                                "InitialDiscountRate,1\n"
                                "ActuralDiscountRateFactor,0\n"
                                "MeanStartTime,0.5\n"
                                "StartTimeStandardDev,10\n"
                                "OppsPerStandardDev,2\n"
                                "Contenders boost,\"2,0.5;;3,0.9;\"\n"
                                "FallAsleepDefault,0.3\n";

class LeagueSimulationTest : public hftest::EngineFixture {};

TEST_F(LeagueSimulationTest, ParametersReadTheirRowsAndSkipEmptyContenderPieces) {
    const TempRefreshParameter p = TempRefreshParameter::Read(comptest::Rows(kLeagueParameters), {});
    EXPECT_EQ(p.target, 240);
    EXPECT_EQ(p.startValue, 5);
    EXPECT_FLOAT_EQ(p.TotalCompTime, 1000.0f);
    EXPECT_EQ(p.SecsToRefresh, 100);
    EXPECT_FLOAT_EQ(p.MeanStartTime, 0.5f);
    EXPECT_FLOAT_EQ(p.SleepRate, 0.3f);
    EXPECT_EQ(p.ContenderBoostsAndRates, (std::vector<std::pair<float, float>>{{2.0f, 0.5f}, {3.0f, 0.9f}}));
}

TEST_F(LeagueSimulationTest, AMissingOrMalformedRowKeepsTheShippedValueAndLogs) {
    // The fallback values all differ from the table's, so each result shows which source it came
    // from.
    TempRefreshParameter shipped;
    shipped.target = 77;
    shipped.SecsToRefresh = 60;
    shipped.ContenderBoostsAndRates = {{1.5f, 0.1f}};
    struct Case { std::string from, to, logged; };
    // Each case spoils one row: removed, not a number, an interval of 0, or a broken pair. The
    // text to replace must occur in the table, since replace throws when find returns npos.
    for (const Case& c : {Case{"NeedMedalMin,240\n", "", "\"NeedMedalMin\""},
                          Case{"NeedMedalMin,240", "NeedMedalMin,lots", "\"NeedMedalMin\""},
                          Case{"SecSecsToRefresh,100", "SecSecsToRefresh,0", "\"SecSecsToRefresh\""},
                          Case{"Contenders boost,\"2,0.5;;3,0.9;\"", "Contenders boost,\"2;x\"", "\"Contenders boost\""}}) {
        std::string text = kLeagueParameters;
        text.replace(text.find(c.from), c.from.size(), c.to);
        ClearLog();
        const TempRefreshParameter p = TempRefreshParameter::Read(comptest::Rows(text), shipped);
        ExpectLogContains(c.logged);
        // Just the spoiled row falls back to the shipped value; the other rows are still read from
        // the table. A bad NeedMedalMin gives 77, while the interval stays at 100.
        EXPECT_EQ(p.target, c.logged == "\"NeedMedalMin\"" ? 77 : 240);
        EXPECT_EQ(p.SecsToRefresh, c.logged == "\"SecSecsToRefresh\"" ? 60 : 100);
        EXPECT_EQ(p.ContenderBoostsAndRates.size(), c.logged == "\"Contenders boost\"" ? 1u : 2u);
        EXPECT_EQ(p.startValue, 5);
    }
}

TEST_F(LeagueSimulationTest, TheShippedTableHoldsEveryParameter) {
    const auto text = engine::File::ReadAllText(std::string(HF_SOURCE_DIR) + "/assets/Resources/GLD/DressageRankData.csv");
    ASSERT_TRUE(text.has_value());
    TempRefreshParameter none;
    // The fallback target is -1, so a positive target can only have been read from the table.
    none.target = -1;
    const TempRefreshParameter p = TempRefreshParameter::Read(comptest::Rows(*text), none);
    EXPECT_GT(p.target, 0);
    EXPECT_EQ(p.ContenderBoostsAndRates.size(), 3u);
    EXPECT_FALSE(LogContains("TempRefreshParameter"));
}

TEST_F(LeagueSimulationTest, MeanGainSpreadsTheMedalsLeftOverTheTicksLeft) {
    TempRefreshParameter p = TempRefreshParameter::Read(comptest::Rows(kLeagueParameters), {});
    // At t 150, 204 medals are left over ceil(8.5) = 9 ticks, about 22.67. At t 500 with factor 1,
    // 120 / 5 = 24 is halved to 12. At t 1000 no tick is left, and the answer has to be 0, not a
    // division by zero.
    struct Case { float t, factor, mean; };
    // ceil((1000 - t) x 240 / 1000) / ceil((1000 - t) / 100) x ((1000 - t) / 1000)^factor
    for (const Case c : {Case{0, 0, 24.0f}, Case{150, 0, 204.0f / 9.0f}, Case{900, 0, 24.0f}, Case{0, 1, 24.0f},
                         Case{500, 1, 12.0f}, Case{1000, 0, 0.0f}}) {
        p.ActuralDiscountRateFactor = c.factor;
        EXPECT_NEAR(Manager::MeanGain(p, c.t), c.mean, 1e-4) << c.t;
    }
    // The arguments are probability, mean and deviation, so 0.5 gives back the mean itself.
    EXPECT_NEAR(Manager::NormalQuantile(0.5, 3.0, 2.0), 3.0, 1e-9);
    EXPECT_NEAR(Manager::NormalQuantile(0.975, 0.0, 1.0), 1.95996, 1e-3);
    EXPECT_NEAR(Manager::NormalQuantile(0.0001, 0.0, 1.0), -3.719, 1e-2);
}

// Scripted draws: uniform values and normal values in order; 0.5 when the script runs out.
struct LeagueScript {
    // Values are taken from the front, so their order must match the order in which RunTick asks;
    // the range or mean and deviation passed with a draw are ignored.
    std::deque<float> uniforms;
    std::deque<float> normals;
    // The lambdas hold this script's address, so the script has to outlive the draws made from it.
    Manager::LeagueDraws Draws() {
        Manager::LeagueDraws draws;
        draws.uniform = [this](float, float) { return Next(uniforms); };
        draws.normal = [this](float, float) { return Next(normals); };
        return draws;
    }
    static float Next(std::deque<float>& q) {
        if (q.empty()) {
            return 0.5f;
        }
        const float v = q.front();
        q.pop_front();
        return v;
    }
};

TEST_F(LeagueSimulationTest, TicksFollowTheContenderStarterAndSleeperRules) {
    TempRefreshParameter p = TempRefreshParameter::Read(comptest::Rows(kLeagueParameters), {});
    // Mean 24 at t 0 and t 100 with factor 0 (ceil(216) / 9 = 24); a uniform 0.5 gives the mean.
    std::vector<game::OpponentData> riders = comptest::Riders({0, 0, 0, 0});
    // The position in this list selects the boost pair, and the value is the rider's index: entry
    // 0 is rider 2 with pair (2, 0.5), entry 1 is rider 0 with pair (3, 0.9).
    const std::vector<int> contenders = {2, 0}; // rider 2 boosts 2, rider 0 boosts 3 (rate 0.9)
    {
        LeagueScript script;
        // Tick 0, in rider order: rider 0 (contender) quantile; rider 1 start moment, quantile;
        // rider 2 (contender) quantile; rider 3 start moment after 0: no gain.
        script.uniforms = {0.5f, 0.5f, 0.5f};
        script.normals = {-1.0f, 3.0f};
        Manager::RunTick(p, 0, riders, contenders, script.Draws());
        // With a mean gain of 24 the boosts give 3 x 24 = 72 for rider 0 and 2 x 24 = 48 for rider
        // 2; rider 1 starts at -1, before t 0, and gets the plain 24.
        EXPECT_EQ(riders[0].TrophiesNum, 72);
        EXPECT_EQ(riders[1].TrophiesNum, 24);
        EXPECT_EQ(riders[2].TrophiesNum, 48);
        EXPECT_EQ(riders[3].TrophiesNum, 0);
        // Empty queues show that no scripted draw was left over, so no rider skipped a draw that
        // its rule calls for.
        EXPECT_TRUE(script.uniforms.empty());
        EXPECT_TRUE(script.normals.empty());
    }
    {
        LeagueScript script;
        // Tick 1 (t 100): rider 0 contender draw 0.95 > 0.9 gains, quantile; rider 1 has medals,
        // 0.2 is not above the sleep rate, start 150 > t: nothing; rider 2 contender 0.4 < 0.5:
        // nothing; rider 3 has none, start 80 <= t: gains.
        script.uniforms = {0.95f, 0.5f, 0.2f, 0.4f, 0.5f};
        script.normals = {150.0f, 80.0f};
        Manager::RunTick(p, 1, riders, contenders, script.Draws());
        // Medals add up over ticks: 72 from tick 0 plus another 3 x 24.
        EXPECT_EQ(riders[0].TrophiesNum, 144);
        EXPECT_EQ(riders[1].TrophiesNum, 24);
        EXPECT_EQ(riders[2].TrophiesNum, 48);
        EXPECT_EQ(riders[3].TrophiesNum, 24);
        EXPECT_TRUE(script.uniforms.empty());
    }
    {
        // A low draw gives a negative quantile: a starter's first-step gain is not raised to 0,
        // so it may be a loss, even below 0 medals.
        LeagueScript script;
        script.uniforms = {0.0001f};
        script.normals = {-5.0f};
        std::vector<game::OpponentData> one = comptest::Riders({2});
        // A wide deviation brings the low draw well below zero: 24 - 3.719 x 10 is about -13.2,
        // rounded up to -13, which takes the rider from 2 medals to -11.
        p.OppsPerStandardDev = 10.0f;
        ClearLog();
        Manager::RunTick(p, 0, one, {}, script.Draws());
        const int loss =
            static_cast<int>(std::ceil(Manager::NormalQuantile(0.0001, Manager::MeanGain(p, 0.0f), 10.0)));
        ASSERT_LT(loss, -2);
        EXPECT_EQ(one[0].TrophiesNum, 2 + loss);
        ExpectLogContains("RefreshPlayerDataAAA 0 ");
    }
}

TEST_F(LeagueSimulationTest, DueTicksRunOncePerIntervalUpToTheSeasonsEnd) {
    const TempRefreshParameter p = TempRefreshParameter::Read(comptest::Rows(kLeagueParameters), {});
    base::Random random(3);
    const auto draws = Manager::LeagueDraws::From(random);
    std::vector<game::OpponentData> riders = comptest::Riders(std::vector<int>(49, 5));
    struct Case { float elapsed; int ran, count; };
    int count = 0;
    // count goes in and comes back updated, so a repeated time runs nothing. The tick at t 0 is
    // due once any time has passed; at 350 those at 0, 100, 200 and 300 are due, of which 3 are
    // new. Past the season's end the count stops at 1000 / 100 = 10.
    for (const Case c : {Case{-5, 0, 0}, Case{0, 0, 0}, Case{1, 1, 1}, Case{350, 3, 4}, Case{350, 0, 4},
                         Case{5000, 6, 10}, Case{9000, 0, 10}}) {
        EXPECT_EQ(Manager::RunDueTicks(p, c.elapsed, count, riders, {}, draws), c.ran) << c.elapsed;
        EXPECT_EQ(count, c.count);
    }
    int total = 0;
    for (const auto& r : riders) {
        EXPECT_GE(r.TrophiesNum, 0);
        total += r.TrophiesNum;
    }
    EXPECT_GT(total, 49 * 5);
}

TEST_F(LeagueSimulationTest, AnIntervalUnderAMinuteReadsAsAMinuteAndALongCatchUpSpreadsOverRefreshes) {
    std::string text = kLeagueParameters;
    // 14 and 20 are the lengths of the replaced texts; they must change along with those texts.
    text.replace(text.find("TotalTime,1000"), 14, "TotalTime,604800");
    text.replace(text.find("SecSecsToRefresh,100"), 20, "SecSecsToRefresh,1");
    ClearLog();
    const TempRefreshParameter p = TempRefreshParameter::Read(comptest::Rows(text), {});
    ExpectLogContains("\"SecSecsToRefresh\"");
    EXPECT_EQ(p.SecsToRefresh, 60);

    base::Random random(5);
    const auto draws = Manager::LeagueDraws::From(random);
    std::vector<game::OpponentData> riders = comptest::Riders(std::vector<int>(49, 5));
    // A week at one tick a minute: no refresh runs more than its share; together they reach the end.
    int count = 0;
    int refreshes = 0;
    // 604800 / 60 makes 10080 ticks. The limit of 100 refreshes ends the loop if the count ever
    // stops moving, and the check after it then fails instead of hanging.
    while (count < 604800 / 60 && refreshes < 100) {
        EXPECT_LE(Manager::RunDueTicks(p, 604800.0f, count, riders, {}, draws), Manager::kMaxTicksPerRefresh);
        ++refreshes;
    }
    EXPECT_EQ(count, 604800 / 60);
    EXPECT_GT(refreshes, 1);
    EXPECT_EQ(Manager::RunDueTicks(p, 604800.0f, count, riders, {}, draws), 0);
}

TEST_F(LeagueSimulationTest, ContendersAreDistinctRidersOnePerPair) {
    TempRefreshParameter p;
    // As many pairs as riders: each of the 49 must be drawn exactly once, so a single repeat would
    // show.
    p.ContenderBoostsAndRates = std::vector<std::pair<float, float>>(49, {1.5f, 0.2f});
    base::Random random(2);
    std::vector<int> all = Manager::DrawContenders(p, 49, random);
    // unique only finds neighbours that are equal, so the list has to be sorted first.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
    EXPECT_EQ(all.size(), 49u);
    p.ContenderBoostsAndRates.clear();
    EXPECT_TRUE(Manager::DrawContenders(p, 49, random).empty());
}

TEST_F(LeagueSimulationTest, ThePlayerRanksBelowEveryRiderWithAsManyMedals) {
    const std::vector<game::OpponentData> riders = comptest::Riders({10, 30, 20, 20, 5});
    struct Case { int medals, place; };
    // The place counts from 0 and equals the number of riders with at least the player's medals.
    // With 20 medals the riders on 30, 20 and 20 stand ahead, giving 3; with 0 all five do.
    for (const Case c : {Case{40, 0}, Case{30, 1}, Case{25, 1}, Case{20, 3}, Case{10, 4}, Case{0, 5}}) {
        EXPECT_EQ(Manager::GetPlayerRank(riders, c.medals), c.place) << c.medals;
    }
}

} // namespace

namespace {

// Follows one saved league from creation through three refreshes. The fixture from the block above
// can be used here because unnamed namespaces in one source file are the same namespace.
TEST_F(LeagueSimulationTest, TheLeagueIsMadeOnceFromTheOpponentNamesAndItsRanksMoveWithTheTicks) {
    const auto table = engine::File::ReadAllText(std::string(HF_SOURCE_DIR) + "/assets/Resources/GLD/OpponentsData.csv");
    ASSERT_TRUE(table.has_value());
    const std::vector<std::string> names = Manager::LeagueRiderNames(comptest::Rows(*table));
    ASSERT_EQ(names.size(), 49u);
    EXPECT_EQ(names.front(), "Marisol");

    TempRefreshParameter p = TempRefreshParameter::Read(comptest::Rows(kLeagueParameters), {});
    json::Tree record;
    game::DressageCompetiitonSaveData save(record);
    EXPECT_TRUE(Manager::InitPlayerData(save, names, p));
    // The league already exists, so the other name list is refused and the 49 riders stay.
    EXPECT_FALSE(Manager::InitPlayerData(save, {"other"}, p));
    ASSERT_EQ(save.PlayerDataList().size(), 49u);
    EXPECT_EQ(save.PlayerDataList()[3].TrophiesNum, 5);

    save.set_DressageRewardCount(6); // above every rider's start: first place
    base::Random random(17);
    EXPECT_TRUE(Manager::RefreshLeague(save, p, 0.0f, random)); // contenders drawn, no tick yet
    EXPECT_EQ(save.SpecialPlayerList().size(), 2u);
    EXPECT_EQ(save.CurRank(), 0);
    EXPECT_EQ(save.LastRank(), 50);
    EXPECT_FALSE(Manager::RefreshLeague(save, p, 0.0f, random)); // nothing due
    // At 450 s the ticks at 0, 100, 200, 300 and 400 are due, which makes the refresh count 5; the
    // first place held before then becomes LastRank.
    EXPECT_TRUE(Manager::RefreshLeague(save, p, 450.0f, random));
    EXPECT_EQ(save.curRefreshCount(), 5);
    const int place = Manager::GetPlayerRank(save.PlayerDataList(), 6);
    EXPECT_EQ(save.CurRank(), place);
    EXPECT_EQ(save.LastRank(), 0);
    EXPECT_EQ(save.RankChanged(), place); // CurRank - LastRank: dropping is positive
    EXPECT_GT(place, 0); // 24 medals a tick on average leave the player behind
}

TEST_F(LeagueSimulationTest, SavedContendersThatDoNotFitTheLeagueAreDrawnAgain) {
    TempRefreshParameter p = TempRefreshParameter::Read(comptest::Rows(kLeagueParameters), {});
    json::Tree record;
    game::DressageCompetiitonSaveData save(record);
    save.set_PlayerDataList(comptest::Riders({1, 2, 3}));
    // Three riders allow the indexes 0 to 2, so 7 does not fit. It has to be replaced before a
    // tick uses the list as indexes into the riders.
    save.set_SpecialPlayerList({7, 1});
    base::Random random(5);
    Manager::RefreshLeague(save, p, 50.0f, random);
    ExpectLogContains("the saved contenders do not fit the league");
    for (int i : save.SpecialPlayerList()) {
        EXPECT_LT(i, 3);
    }
}

} // namespace
