// A competition result from rows of any size: the score stays inside its bound, the ranking's
// scores around it cannot overflow, and a level without reference scores places nobody and pays
// no place's experience.
#include "game/competition/AwardConstant.h"
#include "game/competition/CompetitionData.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "runtime/base/Random.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using game::CompetitionData;
using game::RankOrder;

// Feeds extreme award rows and reference scores through the score, ranking and result
// calculations. Level 1 has rates of two billion, which push the total to its bound; the "2+" row
// has ordinary values and serves the level 2 test. Each test loads the table through Awards(),
// fills a CompetitionData and calculates from it. The score has to exist before the ranking,
// because the ranking places the total among the references.
const char* kHugeActivities = "activities\n"
                              "Competition level\n"
                              "Race level,Player level,XP1,XP2,XP3,XP4,Base,Stamina,Style\n"
                              "1,1,50,40,30,10,2000000000,2000000000,2000000000\n"
                              "2+,1,60,45,35,15,1000,5,2\n"
                              "\n";

class CompResultBoundsTest : public hftest::EngineFixture {
protected:
    game::AwardConstant Awards() {
        game::AwardConstant awards;
        awards.Load(comptest::Rows(kHugeActivities));
        return awards;
    }
};

TEST_F(CompResultBoundsTest, AHugeRowGivesTheBoundedScoreAndARankingWithoutOverflow) {
    const game::AwardConstant awards = Awards();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        std::vector<int> reference;
        int place;
    };
    const Case cases[] = {
        {"references at the int maximum", {kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax}, 8},
        {"the player between huge references", {kMax, kMax - 5, 1'500'000'000, 900'000'000, 5, 4, 3, 2}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompetitionData data;
        data.SelectedLevelIndex = 1;
        // Adding just two such values gives 4,000,000,000, past the int maximum of 2,147,483,647,
        // so plain int arithmetic would overflow before the bound could apply.
        data.StaminaRemain = 2'000'000'000;
        data.skillPoints = [](game::RoleSkillType) { return 2'000'000'000; };
        data.CalculateScore(awards);
        EXPECT_EQ(data.TotalScore, CompetitionData::kScoreBound);
        // A fixed seed keeps the ranking the same on each run.
        base::Random random(5);
        data.CalculateRanking(RankOrder(c.reference, 30), random);
        EXPECT_EQ(data.CurLevelRanking, c.place);
        ASSERT_EQ(data.RankScoreList.size(), 8u);
        // Ascending order from the back means the list runs from highest to lowest. Equal
        // neighbours pass here; the loop below checks strictly against the player's own score.
        EXPECT_TRUE(std::is_sorted(data.RankScoreList.rbegin(), data.RankScoreList.rend()));
        // The player's total is its place's entry; everyone above scores more, everyone below less.
        for (int i = 0; i < 8; ++i) {
            const int score = data.RankScoreList[static_cast<std::size_t>(i)];
            // Places count from 1 and the index from 0, so place 4 is index 3 and indexes 0 to 2
            // have to score more.
            if (i + 1 < c.place) {
                EXPECT_GT(score, data.TotalScore) << i;
            } else if (i + 1 == c.place) {
                EXPECT_EQ(score, data.TotalScore);
            } else {
                EXPECT_LT(score, data.TotalScore) << i;
                EXPECT_GE(score, 0) << i;
            }
        }
    }
}

TEST_F(CompResultBoundsTest, NoReferenceScoresPlaceNobodyAndPayNoPlacesExperience) {
    const game::AwardConstant awards = Awards();
    game::LevelSaveData save;
    base::Random random(3);
    CompetitionData data;
    data.SelectedLevelIndex = 2;
    data.StaminaRemain = 10;
    data.HaveInitOpponent = true;
    // The empty rank order is the case under test: with no references there is no place, which is
    // recorded as 0.
    data.CalculateResult(awards, RankOrder{}, save, {}, {}, persistentDataPath().string(), random);
    EXPECT_EQ(data.CurLevelRanking, 0);
    EXPECT_EQ(data.BoxGift.GetRewardCount("XP"), 0) << "place 0 is not first place";
    EXPECT_FALSE(data.CompetitionScene);
    EXPECT_EQ(save.GainTrophiesCount, 0);
    EXPECT_TRUE(LogContains("has no place 0; no experience"));

    struct Case { int rank, xp; };
    // Places 1 to 4 have their own column, and 8 is still paid the fourth one, 15. The values -1,
    // 0 and 9 lie outside the ranking and earn nothing.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 60}, Case{4, 15}, Case{8, 15}, Case{9, 0}}) {
        EXPECT_EQ(awards.GetCompetitionXp(2, c.rank), c.xp) << c.rank;
    }
}

} // namespace
