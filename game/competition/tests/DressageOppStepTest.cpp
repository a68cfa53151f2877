/*
 * Checks the calculations behind the rival riders one at a time, on small inputs and with fixed
 * seeds. The inverse normal curve is compared with known values, contenders are drawn from a short
 * list, the player is placed among riders, and a league is refreshed over a save record. The
 * refresh test joins these parts: it draws contenders, ranks the player and limits the steps to
 * those the season holds.
 */
#include "game/competition/ComMathfTool.h"
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "runtime/base/Random.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using game::ComMathfTool;
using OppManager = game::DressageCompetitionDataManager;

TEST(DressageOppNormInv, EndsAndReferencePoints) {
    struct Case { double p, z; };
    // Reference quantiles of the standard normal; the ends evaluate at the region bounds.
    for (const Case c : {Case{0.5, 0.0}, Case{0.975, 1.959964}, Case{0.025, -1.959964}, Case{0.8413447, 1.0},
                         Case{0.01, -2.326348}, Case{0.99, 2.326348}, Case{0.0001, -3.719016}}) {
        EXPECT_NEAR(ComMathfTool::NormInv(c.p), c.z, 1e-5) << c.p;
    }
    for (const double low : {0.0, -1.0}) {
        // At 0 and below the curve has no finite value, so the result stays at that of 0.02425.
        // Inputs just above 0 are not held there: 0.01 gives -2.326348, further out than the
        // bound.
        EXPECT_DOUBLE_EQ(ComMathfTool::NormInv(low), ComMathfTool::NormInv(0.02425));
    }
    for (const double high : {1.0, 3.0}) {
        EXPECT_DOUBLE_EQ(ComMathfTool::NormInv(high), ComMathfTool::NormInv(0.97575));
    }
    EXPECT_NEAR(ComMathfTool::NormInv(0.975, 10.0, 2.0), 10.0 + 2.0 * 1.959964, 1e-5);
    EXPECT_DOUBLE_EQ(OppManager::GetNorminvValue(0.3, 4.0, 3.0), ComMathfTool::NormInv(0.3, 4.0, 3.0));
}

class DressageOppStepTest : public hftest::EngineFixture {};

TEST_F(DressageOppStepTest, MoreContenderPairsThanRidersEndsWithEveryRiderOnce) {
    game::TempRefreshParameter p;
    p.ContenderBoostsAndRates = std::vector<std::pair<float, float>>(5, {2.0f, 0.5f});
    base::Random random(9);
    // Five pairs ask for more contenders than the three riders, so the draw has to end when the
    // riders run out. Sorting removes the random order and leaves the check that each index
    // appears once.
    std::vector<int> drawn = OppManager::DrawContenders(p, 3, random);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    ExpectLogContains("every rider contends");
    EXPECT_TRUE(OppManager::DrawContenders(p, 0, random).empty());
}

TEST_F(DressageOppStepTest, TiesRankThePlayerAfterTheRiders) {
    struct Case { std::vector<int> riders; int medals, place; };
    for (const Case& c : {Case{{5, 5, 5}, 5, 3}, Case{{5, 5, 5}, 6, 0}, Case{{}, 0, 0}, Case{{0, 0}, 0, 2},
                          Case{{9, 3, 3, 1}, 3, 3}}) {
        // The place is zero-based and counts the riders with at least the player's medals: with 9,
        // 3, 3, 1 against 3 it is 3, and with no riders it is 0.
        EXPECT_EQ(OppManager::GetPlayerRank(comptest::Riders(c.riders), c.medals), c.place);
    }
}

TEST_F(DressageOppStepTest, NoStepBeforeTheSeasonAndTheFirstRefreshRanksWithoutASteps) {
    game::TempRefreshParameter p;
    p.SecsToRefresh = 100;
    p.TotalCompTime = 1000.0f;
    p.ContenderBoostsAndRates = {{2.0f, 0.5f}};
    // The save wrapper works on this tree, so the tree is declared first and outlives it.
    json::Tree record;
    game::DressageCompetiitonSaveData save(record);
    save.set_PlayerDataList(comptest::Riders({3, 3, 3}));
    base::Random random(4);
    // At the season's start: contenders drawn and the player ranked, no step.
    EXPECT_TRUE(OppManager::RefreshLeague(save, p, 0.0f, random));
    EXPECT_EQ(save.curRefreshCount(), 0);
    EXPECT_EQ(save.SpecialPlayerList().size(), 1u);
    EXPECT_EQ(save.CurRank(), 3);
    // The change is the new place less the one before, and an untouched record starts at 50.
    EXPECT_EQ(save.RankChanged(), 3 - 50);
    // A whole season at once: ten steps, never more.
    EXPECT_TRUE(OppManager::RefreshLeague(save, p, 5000.0f, random));
    // 5000 seconds would hold fifty steps of 100, but the season of 1000 holds ten. With those
    // used up, the later call has nothing to do and returns false.
    EXPECT_EQ(save.curRefreshCount(), 10);
    EXPECT_FALSE(OppManager::RefreshLeague(save, p, 9000.0f, random));
}

} // namespace
