// One dressage entry from the card to the medals, headless: the entry paid in coins, the dress-up
// step dressed to the card's demand, the way into the duel, and the duel's win through the duel's
// tournament view; what the next visit reads is checked: the wallet, the medals, the used entry,
// the card's rest, and the rank widgets that the first finished competition brings.
#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/DemandCell.h"
#include "game/competition/LabelNeededControl.h"
#include "game/competition/MiniGameTournament.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace dressagesceneroadtest {

class DressageSceneRoadTest : public dressagetest::DressageSceneWorldTest {
protected:
    void TearDown() override {
        game::MiniGameTournament::SetCurrent(nullptr);
        DressageSceneWorldTest::TearDown();
    }
    void Reload() {
        binder().Unbind<game::GameSaveModule>();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        binder().GetInstance<game::GameSaveModule>()->InitData();
    }
};

TEST_F(DressageSceneRoadTest, AnEntryPaidDressedAndWonEndsInMedalsTheNextVisitShows) {
    game::GameAssetsControl::InitClothDatas(
        "", "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,x,y,z,w,tags\n"
            "Tops,girl,road_top_pink,m,x,0,Non,1,0,0,1,4,,,,Pink\n");
    game::DressageCompetiitonSaveData t = Tournament();
    t.set_CurCompetitionData({Competition(500, 0, 3, "Spring",
                                          {Demand(game::LabelDemandStruct::TargetType::Cloth,
                                                  game::ClothesType::Tops, {"Pink"}, {})}),
                              Competition(800, 1, 5, "Royal"), Competition(0, 10, 10, "Moon")});
    save().SaveState();
    game::DressageSceneManager& scene = StartScene();
    EXPECT_FALSE(Screen().m_rankButton->activeSelf()) << "no rank widgets before a finished competition";

    scene.OnSelectItem(0);
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().coinNum, 500) << "the entry is paid and stored";
    game::DressageDUControl* step = game::DressageDUControl::Instance();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->InStep);
    EXPECT_FALSE(step->isAllFit);

    game::GameRoleControl* girl = step->girlControl.get();
    if (girl == nullptr) {
        girl = engine::GameObject::Create("Girl")->AddComponent<game::GameRoleControl>();
        step->girlControl = engine::Ref<game::GameRoleControl>(girl);
    }
    girl->TakeOnCloth("road_top_pink", false);
    step->OnChangeCloth();
    ASSERT_TRUE(step->isAllFit);
    ClearLog();
    step->CheckNeedPayClothes();
    StepSeconds(0.7f);
    ExpectLogContains("EnterScene is Dressage_Competition");

    // The duel's end as the duel scene runs it over the tournament: a win of the card's medals, and
    // the first run's guide done.
    game::MiniGameTournament& duel = game::MiniGameTournament::Current();
    ASSERT_EQ(duel.CurSelectIndex(), 0);
    ASSERT_TRUE(duel.CurSelectDemand().has_value());
    const int medals = duel.CurSelectDemand()->RewardCount;
    EXPECT_EQ(medals, 3);
    duel.BeginCoolDown(0);
    duel.AddParticipateCount();
    duel.AddMedal(medals, true);
    record().SetData(game::DressageSceneManager::NeedGuideKey, true);
    record().SaveState();

    Reload();
    const game::DressageCompetiitonSaveData stored = Tournament();
    EXPECT_EQ(stored.curMedalCount(), 3);
    EXPECT_TRUE(stored.HavePurchaseList().empty()) << "the entry is used";
    EXPECT_EQ(stored.coolDownTimeDic().count("0"), 1u) << "the card rests";
    EXPECT_EQ(Reloaded().coinNum, 500) << "paid once";

    engine::Object::Destroy(scene.gameObject());
    StepFrames(2);
    StartScene(3.0f);
    EXPECT_EQ(Screen()._rewardCount->text(), "3");
    ASSERT_NE(Screen().Card(0), nullptr);
    EXPECT_TRUE(Screen().Card(0)->inRefresh);
    EXPECT_TRUE(Screen().m_rankButton->activeSelf()) << "the first finished competition brings the rank widgets";
}

} // namespace dressagesceneroadtest
