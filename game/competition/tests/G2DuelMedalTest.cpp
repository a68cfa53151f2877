// A won duel settles through the tournament's own rules: the medals, the rank moving up with a
// negative RankChanged, the medal signal the dressage scene listens to, and the card's rest of its
// own length on the game clock, all in the stored game save.
#include "game/competition/DressageCompetitionDataManager.h"
#include "game/competition/tests/DuelSupport.h"

#include <gtest/gtest.h>

namespace {

class G2DuelMedalTest : public dueltest::DuelWorldTest {};

TEST_F(G2DuelMedalTest, AWinAddsMedalsRanksUpSignalsAndRestsTheCard) {
    int signalled = 0;
    auto listener = game::DressageCompetitionDataManager::MedalCountChangeSignal().AddListener([&] { ++signalled; });
    game::MiniGameSceneManager& scene = StartDuel();
    (void)scene;
    EXPECT_TRUE(SaveTree()["HavePurchaseList"].empty()) << "the run uses the paid entry";
    data_->opponentCompetitionScoreRandomValue = data_->playerCompetitionScoreRandomValue - 1000.0f;
    Record().set_DressageMiniGameFtue(false);
    const base::DateTime start = Record().nowTime();
    PlayToFirstFigure();
    PlayFigures(0.5f);
    game::DressageCompetitionDataManager::MedalCountChangeSignal().RemoveListener(listener);

    EXPECT_EQ(signalled, 1);
    json::Tree stored = StoredTournament();
    game::DressageCompetiitonSaveData next(stored);
    EXPECT_EQ(next.curMedalCount(), 10 + kRewardMedals);
    EXPECT_EQ(next.lastMedalCount(), 10);
    // League 60 .. 12 medals: with 25 the player passes the 13 riders holding 12 .. 24.
    EXPECT_EQ(next.LastRank(), 49);
    EXPECT_EQ(next.CurRank(), 36);
    EXPECT_EQ(next.RankChanged(), -13) << "negative after moving up";
    const auto rests = next.coolDownTimeDic();
    ASSERT_EQ(rests.count(std::to_string(kCardIndex)), 1u);
    EXPECT_NEAR((rests.at(std::to_string(kCardIndex)) - start).TotalMinutes(), kCardRestMinutes, 1.0);
}

} // namespace
