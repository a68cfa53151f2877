// The week's dressage competitions ask for outfits drawn from the clothes the player could own at
// their level, and the entered competition's demands reach the duel, whose opponent is dressed
// for them.

#include "game/competition/MiniGameTournament.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameAssetsControl.h"

#include <gtest/gtest.h>

namespace dressagetest {

class OpponentOutfitWeekTest : public DressageSceneWorldTest {
protected:
    void SetUp() override {
        DressageSceneWorldTest::SetUp();
        game::MiniGameTournament::SetCurrent(nullptr);
        game::GameAssetsControl::InitClothDatas(
            "", "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,offer,bundle,dbl,tags\n"
                "Tops,girl,outfit_week_top,m,x,0,Non,1,0,0,10,4,,,,Pink;Sweet\n"
                "Pants,girl,outfit_week_pants,m,x,0,Non,1,0,0,3,4,,,,Blue;Sweet\n"
                "Shoes,girl,outfit_week_late,m,x,0,Non,1,0,0,11,4,,,,Red;Sweet\n");
    }
    void TearDown() override {
        game::MiniGameTournament::SetCurrent(nullptr);
        DressageSceneWorldTest::TearDown();
    }
};

TEST_F(OpponentOutfitWeekTest, EachCompetitionOfTheWeekAsksForAnItemThePlayerCouldOwnAndTheDuelGetsIt) {
    // The week made when the manager started had no clothes to draw from yet: draw it again.
    Tournament().set_CurCompetitionData({});
    ASSERT_TRUE(data_->InitData());
    const std::vector<game::CompetitionDemand> week = Tournament().CurCompetitionData();
    ASSERT_EQ(week.size(), 3u);
    for (const game::CompetitionDemand& competition : week) {
        SCOPED_TRACE(competition.TitleName);
        // League row 1: one demand of one condition, a label of an item up to the player's level 10.
        ASSERT_EQ(competition.DemandPool.size(), 1u) << "saved with the week";
        const game::LabelDemandStruct& demand = competition.DemandPool[0];
        EXPECT_TRUE(demand.BestFitCloth == "outfit_week_top" || demand.BestFitCloth == "outfit_week_pants");
        EXPECT_EQ(demand.Target, game::LabelDemandStruct::TargetType::Any);
        EXPECT_EQ(demand.colorLabels.size() + demand.styleLabels.size(), 1u);
    }

    data_->OnSelectCompetition(1);
    std::optional<game::MiniGameDemand> entered = game::MiniGameTournament::Current().CurSelectDemand();
    ASSERT_TRUE(entered.has_value());
    ASSERT_EQ(entered->DemandPool.size(), 1u);
    EXPECT_EQ(entered->DemandPool[0].BestFitCloth, week[1].DemandPool[0].BestFitCloth);

    const std::pair<game::RoleData, game::RoleData> opponent =
        game::MiniGameTournament::Current().CreateOpponentPair(entered->DemandPool);
    const std::vector<std::string>& worn = opponent.first.curCloths;
    EXPECT_NE(std::find(worn.begin(), worn.end(), week[1].DemandPool[0].BestFitCloth), worn.end());
}

} // namespace dressagetest
