// What the duel reads of the card the dressage scene entered, and the rest it starts: the duel's
// tournament view follows the scene's selection, and a rest begun by the duel is one the dressage
// scene's periodic check sees and ends on the game clock.
#include "game/competition/MiniGameTournament.h"
#include "game/competition/tests/DressageSceneSupport.h"

#include <gtest/gtest.h>

namespace dressagetest {

class DressageDuelLinkTest : public DressageSceneWorldTest {
protected:
    void TearDown() override {
        game::MiniGameTournament::SetCurrent(nullptr);
        DressageSceneWorldTest::TearDown();
    }
};

TEST_F(DressageDuelLinkTest, TheDuelTakesTheEnteredCardAndItsRestEndsAtTheScenesCheck) {
    SetWeek();
    game::MiniGameTournament& duel = game::MiniGameTournament::Current();
    EXPECT_EQ(duel.CurSelectIndex(), -1) << "nothing entered yet";
    data_->OnSelectCompetition(1);
    EXPECT_EQ(duel.CurSelectIndex(), 1);
    ASSERT_TRUE(duel.CurSelectDemand().has_value());
    EXPECT_EQ(duel.CurSelectDemand()->TitleName, "Royal");
    EXPECT_EQ(duel.CurSelectDemand()->RewardCount, 5);
    EXPECT_EQ(duel.CompetitionID(), data_->CompetitionID());

    Tournament().set_HavePurchaseList({1});
    save().SaveState();
    const int minutes = data_->CurSelectDemand->CoolDownTime;
    duel.BeginCoolDown(1);
    const auto rests = Tournament().coolDownTimeDic();
    ASSERT_EQ(rests.count("1"), 1u);
    EXPECT_NEAR((rests.at("1") - record().nowTime()).TotalMinutes(), minutes, 0.1);
    EXPECT_TRUE(Tournament().HavePurchaseList().empty()) << "the paid entry is used";

    record().set_timeOffset(record().timeOffset() + (minutes + 1) * 60);
    data_->DoCheckCoolDown();
    EXPECT_TRUE(Tournament().coolDownTimeDic().empty()) << "the scene's check ends the duel's rest";
}

} // namespace dressagetest
