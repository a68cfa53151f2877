// The dressage scene: the league ranking on arrival (the gift bar's league gifts, the waiting
// season's result popup, one run at a time), paying for a card in coins or gems once per entry,
// the dress-up step and the way back to the choice screen, and the tournament changes that arrive
// meanwhile. What is checked is what the player keeps: the wallet and the save the next start reads.
#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/DemandCell.h"
#include "game/competition/DressageRankView.h"
#include "game/competition/LabelNeededControl.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressUIControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace dressagetest {

// Runs the dressage scene headless and checks the arrival, the payment, the dress-up step, the
// choice screen and the cards' rests. A typical test prepares the save, starts the scene, acts
// through the manager, the step or a card, and steps time so that coroutines and animations can
// finish. Live state is checked first and the stored state last, because reading the tournament as
// the next start would replaces the bound save module. Parameterized fixtures built on this one
// cover the payment cases and the extreme cooldowns.
class DressageSceneTest : public DressageSceneWorldTest {
protected:
    // The record as the next start reads it.
    int StoredCoins() { return Reloaded().coinNum; }
    int StoredGems() { return Reloaded().diamond; }
    // A new singleton has to read storage in InitData, so a change that was made only in memory
    // does not show. The new module stays bound afterwards and unsaved changes are gone, so call
    // this after the checks on the live tournament.
    std::vector<int> StoredPaid() {
        binder().Unbind<game::GameSaveModule>();
        binder().Bind<game::GameSaveModule>().ToSingleton();
        binder().GetInstance<game::GameSaveModule>()->InitData();
        return Tournament().HavePurchaseList();
    }
};

// With 60 medals the player has passed bronze (0 to 49) but not gold, so one gift is due, index 0
// with 300 coins. The medal count of 40 left from the last season is what makes a result popup
// wait.
TEST_F(DressageSceneTest, ArrivalHandsOutThePassedLeaguesGiftAndThenOpensTheWaitingSeason) {
    SetWeek();
    game::DressageCompetiitonSaveData t = Tournament();
    t.set_DressageRewardCount(10);
    t.set_DressageRewardCount(60);
    t.set_lastRankMedal(40);
    save().SaveState();
    game::DressageSceneManager& scene = StartScene();
    EXPECT_EQ(Tournament().GainedGiftList(), std::vector<int>{0}) << "bronze passed";
    EXPECT_EQ(Tournament().lastMedalCount(), 60);
    ASSERT_EQ(granted_.size(), 1u);
    EXPECT_EQ(granted_[0].GetRewardCount("Coin"), 300);
    EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{game::DressageRankControl::kRankPopupTemplate});
    EXPECT_TRUE(scene.m_IsPlayingGfitEffect) << "the routine waits for the result popup";

    // The first run is still waiting for its popup, with m_IsPlayingGfitEffect set. The second run
    // must see that and stop, or the player would get a second popup.
    scene.StartCoroutine(scene.CheckShowRankPopup());
    StepSeconds(0.5f);
    EXPECT_EQ(OpenPopupNames().size(), 1u) << "a second arrival run ends at once";

    // Closing the popup is what lets the waiting routine finish and clear its flag. The gift count
    // is checked again afterwards because the routine goes on from that point.
    game::ComPopupManager::Instance()->OpenPopups().front()->CloseWithoutAnimation();
    StepSeconds(0.3f);
    EXPECT_FALSE(scene.m_IsPlayingGfitEffect);
    EXPECT_EQ(granted_.size(), 1u) << "the gift is handed out once";
}

// 20 medals lie inside bronze's 0 to 49, so no league is passed and no gift is due. The last
// season's medals are left unset, so no popup waits either.
TEST_F(DressageSceneTest, WithNoSeasonWaitingArrivalOnlyMovesTheGiftBar) {
    SetWeek();
    Tournament().set_DressageRewardCount(20);
    save().SaveState();
    game::DressageSceneManager& scene = StartScene();
    EXPECT_TRUE(OpenPopupNames().empty());
    EXPECT_TRUE(granted_.empty());
    EXPECT_FALSE(scene.m_IsPlayingGfitEffect);
    EXPECT_EQ(Tournament().lastMedalCount(), 20);
    EXPECT_TRUE(Tournament().CurSeasonParticipateState()) << "opening the scene takes part in the season";
}

// One wallet and one card, with what must be left afterwards. For a refused entry coinsAfter and
// gemsAfter equal the starting amounts. popup is read at its first character, so it must never be
// null.
struct DressagePayCase {
    const char* name;
    int index;
    int coins, gems;
    bool entered;
    int coinsAfter, gemsAfter;
    const char* popup; // what opens instead when short
};

// TEST_P needs a fixture with a parameter interface; deriving from DressageSceneTest keeps the
// helpers that read the store.
class DressageScenePayTest : public DressageSceneTest,
                             public ::testing::WithParamInterface<DressagePayCase> {};

// Each case makes one attempt on one card. An entry must move everything together: the step opens,
// one transaction is recorded, the choice screen fades out and the paid list holds the card. A
// refusal must leave all of that as it was and open only the expected popup.
TEST_P(DressageScenePayTest, TheEntryIsPaidInItsCurrencyOrNothingHappens) {
    const DressagePayCase& c = GetParam();
    // The wallet is saved before the scene starts, so in a refused case the stored amounts can be
    // compared with the starting ones.
    record().set_coinNum(c.coins);
    record().set_diamond(c.gems);
    record().SaveState();
    SetWeek();
    game::DressageSceneManager& scene = StartScene();
    scene.OnSelectItem(c.index);
    StepSeconds(1.0f);

    game::DressageDUControl* step = game::DressageDUControl::Instance();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->InStep, c.entered);
    EXPECT_EQ(Count("transaction"), c.entered ? 1 : 0);
    EXPECT_EQ(Screen().m_canvasGroup->alpha(), c.entered ? 0.0f : 1.0f);
    EXPECT_EQ(OpenPopupNames(), c.popup[0] ? std::vector<std::string>{c.popup} : std::vector<std::string>{});
    if (c.entered) {
        EXPECT_EQ(data_->CurSelectIndex, c.index);
        ASSERT_TRUE(data_->CurSelectDemand.has_value());
        // The selected demand is compared by title with the card at the same index in the saved
        // week, which catches a selection that is off by one.
        EXPECT_EQ(data_->CurSelectDemand->TitleName, Tournament().CurCompetitionData()[c.index].TitleName);
        EXPECT_EQ(global_->curActivityType, game::ActivityType::DressGirl);
    }
    // Comes after the live checks because StoredPaid rebinds the save module.
    EXPECT_EQ(StoredPaid(), c.entered ? std::vector<int>{c.index} : std::vector<int>{});
    EXPECT_EQ(StoredCoins(), c.coinsAfter);
    EXPECT_EQ(StoredGems(), c.gemsAfter);
}

// Worked amounts: 1000 - 500 leaves 500 coins; the second card takes its 1 gem and leaves the 1000
// coins alone although it also lists 800. The refused cases are one short of the price, 499
// against 500 coins and 9 against 10 gems, so they test the exact limit.
INSTANTIATE_TEST_SUITE_P(
    Cards, DressageScenePayTest,
    ::testing::Values(DressagePayCase{"Coins", 0, 1000, 20, true, 500, 20, ""},
                      DressagePayCase{"OneGemIsPaidInGems", 1, 1000, 1, true, 1000, 0, ""},
                      DressagePayCase{"Gems", 2, 1000, 20, true, 1000, 10, ""},
                      DressagePayCase{"ShortOfCoins", 0, 499, 20, false, 499, 20, "ComCoinNotEnoughPopup"},
                      DressagePayCase{"ShortOfGems", 2, 1000, 9, false, 1000, 9, "GameStorePopup"}),
    [](const ::testing::TestParamInfo<DressagePayCase>& info) { return std::string(info.param.name); });

// Entry, retreat and second entry on the same card. The paid list has to survive the return to the
// choice screen, or the second selection would take another 500 coins and leave 0.
TEST_F(DressageSceneTest, APaidEntryThatWasNotRiddenOpensAgainWithoutASecondPayment) {
    SetWeek();
    game::DressageSceneManager& scene = StartScene();
    scene.OnSelectItem(0);
    StepSeconds(1.0f);
    EXPECT_EQ(record().coinNum(), 500);
    game::DressageDUControl* step = game::DressageDUControl::Instance();
    ASSERT_TRUE(step->InStep);

    EXPECT_TRUE(scene.OnBackButtonPress()) << "the back key leaves the dress-up step, not the scene";
    StepSeconds(0.3f);
    // Looks in the middle of the way back: at 0.3 seconds the shield is up, and by 0.8 seconds the
    // step has closed and the shield is down again.
    EXPECT_TRUE(step->m_shield->activeSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(step->InStep);
    EXPECT_FALSE(step->m_shield->activeSelf());
    EXPECT_EQ(global_->curActivityType, game::ActivityType::None);
    EXPECT_EQ(Screen().m_canvasGroup->alpha(), 1.0f);
    ASSERT_NE(Screen().Card(0), nullptr);
    EXPECT_TRUE(Screen().Card(0)->havePurchase) << "the rebuilt card shows the paid entry";

    scene.OnSelectItem(0);
    StepSeconds(1.0f);
    EXPECT_TRUE(step->InStep);
    EXPECT_EQ(Count("transaction"), 1);
    EXPECT_EQ(StoredCoins(), 500) << "paid once";
}

TEST_F(DressageSceneTest, TheDressUpStepMarksEachDemandAndEntersTheDuelOnlyWhenAllFit) {
    // The top is free, so once the demand is met no unpaid item holds the step back from the duel.
    game::GameAssetsControl::InitClothDatas(
        "", "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,x,y,z,w,tags\n"
            "Tops,girl,top_pink,m,x,0,Non,1,0,0,1,4,,,,Pink\n");
    game::DressageCompetiitonSaveData t = Tournament();
    t.set_CurCompetitionData({Competition(500, 0, 3, "Spring",
                                          {Demand(game::LabelDemandStruct::TargetType::Cloth,
                                                  game::ClothesType::Tops, {"Pink"}, {})}),
                              Competition(800, 1, 5, "Royal"), Competition(0, 10, 10, "Moon")});
    save().SaveState();
    game::DressageSceneManager& scene = StartScene();
    scene.OnSelectItem(0);
    StepSeconds(1.0f);
    game::DressageDUControl* step = game::DressageDUControl::Instance();
    ASSERT_TRUE(step->InStep);
    // The count is asserted before the first cell is taken. The same cell is read before and after
    // dressing, to show that its mark changes with the clothes.
    ASSERT_EQ(step->_NeededControl->demandCells.size(), 1u);
    game::DemandCell* cell = step->_NeededControl->demandCells[0].get();
    EXPECT_FALSE(step->isAllFit);
    EXPECT_FALSE(cell->isFit);

    // With a demand unmet, this call opens the tip popup and does not go to the duel. The popup is
    // closed before the second attempt.
    step->CheckNeedPayClothes();
    StepFrames(2);
    EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{"DressageDemandTipPopup"});
    game::ComPopupManager::Instance()->OpenPopups().front()->CloseWithoutAnimation();

    game::GameRoleControl* girl = step->girlControl.get();
    // If the step has no rider yet, a bare one is put in its place, so that the test depends only
    // on how clothes are judged.
    if (girl == nullptr) {
        girl = engine::GameObject::Create("Girl")->AddComponent<game::GameRoleControl>();
        step->girlControl = engine::Ref<game::GameRoleControl>(girl);
    }
    // The top goes straight onto the avatar and not through the wardrobe panel, so OnChangeCloth
    // is called by hand to have the step judge the demands again.
    girl->TakeOnCloth("top_pink", false);
    step->OnChangeCloth();
    EXPECT_TRUE(step->isAllFit);
    EXPECT_TRUE(cell->isFit);
    // The log is emptied first, so the scene entry found below can only come from the second
    // attempt.
    ClearLog();
    step->CheckNeedPayClothes();
    StepSeconds(0.7f);
    ExpectLogContains("EnterScene is Dressage_Competition");
}

// A change that arrives while the player is dressing must not open a popup over the step. The
// scene only sets m_triggerRankPopup, and the return to the choice screen shows the popup and
// clears the flag.
TEST_F(DressageSceneTest, ATournamentChangeDuringTheDressUpStepWaitsForTheChoiceScreen) {
    SetWeek();
    game::DressageSceneManager& scene = StartScene();
    scene.OnSelectItem(0);
    StepSeconds(1.0f);
    Tournament().set_lastRankMedal(5);
    save().SaveState();
    // The signal is sent by hand once the waiting season is saved, as if the tournament had
    // changed at this moment.
    game::DressageCompetitionDataManager::TournamentStateChangeSignal().Dispatch();
    StepSeconds(1.0f);
    EXPECT_TRUE(scene.m_triggerRankPopup);
    EXPECT_TRUE(OpenPopupNames().empty());

    game::DressageDUControl::Instance()->DoBackToLastStep();
    StepSeconds(1.5f);
    EXPECT_FALSE(scene.m_triggerRankPopup);
    EXPECT_EQ(OpenPopupNames(), std::vector<std::string>{game::DressageRankControl::kRankPopupTemplate});
}

TEST_F(DressageSceneTest, TheChoiceScreenBringsTitleBackgroundAndCardsInTurn) {
    // True under this key means that the guide has been done, despite the key's name. Without it
    // only the first card would come in and the rank button would stay hidden.
    record().SetData(game::DressageSceneManager::NeedGuideKey, true);
    SetWeek();
    Tournament().set_ParticipateCount(2);
    save().SaveState();
    // The start is cut short to catch the entrance at its beginning. The checks then follow the
    // total time: title and background at 0.7 seconds, the background at its resting height at
    // 1.1, and the cards in place at 2.1.
    StartScene(0.1f);
    game::DressageSelectCompetitionUIControl& screen = Screen();
    EXPECT_FLOAT_EQ(screen.titleImg->localScale().x, 0.0f);
    EXPECT_FALSE(screen.whiteBgImg->gameObject()->activeSelf());
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(screen.titleImg->localScale().x, 1.0f);
    EXPECT_TRUE(screen.whiteBgImg->gameObject()->activeSelf());
    StepSeconds(0.4f);
    EXPECT_NEAR(screen.whiteBgImg->localPosition().y, -15.2f, 1e-4f);
    StepSeconds(1.0f);
    ASSERT_EQ(screen.DemandItemList.size(), 3u);
    for (const auto& card : screen.DemandItemList) {
        EXPECT_NEAR(card->localPosition().y, 681.0f, 1e-3f);
    }
    EXPECT_FALSE(screen.layoutGroupEnabled);
    EXPECT_TRUE(screen.m_rankButton->activeSelf()) << "a player who finished a competition sees the ranks";
    EXPECT_NEAR(screen.RankGiftBarControl->transform()->localPosition().x, 260.7f, 1e-3f);
    // The widgets come from the rank control's builders, once, on the background beside the cards.
    EXPECT_EQ(screen.RankGiftBarControl->UiTypeIndex, game::DressageRankView::kGiftBar);
    EXPECT_EQ(screen.RankMiniUiControl->UiTypeIndex, game::DressageRankView::kMiniList);
    EXPECT_EQ(screen.RankGiftBarControl->transform()->parent(), screen.whiteBgImg.get());
    const game::DressageRankView* bar = screen.RankGiftBarControl.get();
    // A second Init must find the existing widgets; the pointer comparison shows that the gift bar
    // was not built again.
    screen.Init();
    EXPECT_EQ(screen.RankGiftBarControl.get(), bar);
}

// The participation count of 2 would bring the rank button for a player past the guide, as the
// test above shows. Here the button stays hidden, so the guide takes precedence.
TEST_F(DressageSceneTest, TheFirstVisitGuidesTheFirstCardWithoutTheRankWidgets) {
    SetWeek();
    Tournament().set_ParticipateCount(2);
    save().SaveState();
    game::DressageSceneManager& scene = StartScene(3.0f);
    EXPECT_TRUE(scene.m_needGuide);
    game::DressageSelectCompetitionUIControl& screen = Screen();
    EXPECT_FALSE(screen.whiteBgImg->gameObject()->activeSelf());
    EXPECT_NEAR(screen.DemandItemList[0]->localPosition().y, 681.0f, 1e-3f);
    EXPECT_NEAR(screen.DemandItemList[1]->localPosition().y, 0.0f, 1e-3f) << "only the first card comes in";
    EXPECT_TRUE(screen.guideDialogEnded);
    EXPECT_TRUE(screen.Card(0)->guideHand->activeSelf());
    EXPECT_FALSE(screen.m_rankButton->activeSelf());
    // The mini list exists during the guide but stays out at x 2000.
    EXPECT_NEAR(screen.RankMiniUiControl->transform()->localPosition().x, 2000.0f, 1e-3f);
}

TEST_F(DressageSceneTest, TheSceneTakesItsContentWhicheverWakesFirst) {
    SetWeek();
    // The content is created before the manager, the reverse of StartScene. scene_ is set by hand
    // because Screen() reads it.
    engine::GameObject::Create("Dressage")->AddComponent<game::DressageSceneContent>();
    scene_ = engine::GameObject::Create("SceneManager")->AddComponent<game::DressageSceneManager>();
    StepSeconds(2.0f);
    ASSERT_TRUE(scene_->_selectCompetitionUi);
    EXPECT_TRUE(scene_->playerRoot);
    EXPECT_TRUE(scene_->_mainCamera);
    EXPECT_EQ(Screen().DemandItemList.size(), 3u);
    ASSERT_TRUE(scene_->_dressageDuControl);
    EXPECT_FALSE(scene_->_dressageDuControl->gameObject()->activeSelf()) << "the dress-up layer waits hidden";
    EXPECT_EQ(scene_->BackSceneID, studio::MirraSceneID::Map);
}

// No SetWeek here, so the scene has to fill the empty save. The costs follow the three groups'
// League 1 rows in order: 500 coins, then 1 gem, then 10 gems.
TEST_F(DressageSceneTest, AWeekIsMadeFromTheDesignTableWhenTheSaveHasNone) {
    StartScene();
    const auto week = Tournament().CurCompetitionData();
    ASSERT_EQ(week.size(), 3u);
    EXPECT_EQ(week[0].CoinCost, 500);
    EXPECT_EQ(week[1].GemCost, 1);
    EXPECT_EQ(week[2].GemCost, 10);
    std::vector<std::string> titles;
    for (const auto& c : week) {
        titles.push_back(c.TitleName);
    }
    // Which card gets which title is not fixed, so the titles are sorted and compared as a set.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Moon", "Royal", "Spring"})) << "three distinct titles";
    EXPECT_EQ(Screen().DemandItemList.size(), 3u);
    EXPECT_EQ(data_->GetCompetitionID(1), "1_2");
}

} // namespace dressagetest

namespace dressagetest {

// The price is 5 gems for a rest of at most 600 seconds. The first attempt has 4 gems and must
// change nothing; the second has 20 and must leave 15 in the stored record.
TEST_F(DressageSceneTest, TheRushPaysTheRestsGemsAndBringsANewCompetitionThatStaysAfterARestart) {
    SetWeek();
    Tournament().set_coolDownTimeDic({{"0", record().nowTime().AddSeconds(600)}});
    save().SaveState();
    game::DressageSceneManager& scene = StartScene(3.0f);
    game::CompetitionDemandElement* card = Screen().Card(0);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->inRefresh);
    EXPECT_EQ(card->SpeedUpCost, 5);

    record().set_diamond(4);
    card->ClickRush();
    StepSeconds(1.0f);
    EXPECT_TRUE(Screen().Card(0)->inRefresh) << "short of gems: nothing changes";
    EXPECT_EQ(Count("transaction"), 0);

    record().set_diamond(20);
    record().SaveState();
    card->ClickRush();
    StepSeconds(1.0f);
    // The card is asked for again, so that the check sees the one now in the row after the
    // competition was replaced.
    EXPECT_FALSE(Screen().Card(0)->inRefresh);
    EXPECT_NEAR(Screen().Card(0)->transform()->localPosition().y, 681.0f, 1e-3f) << "the card came back in";
    EXPECT_EQ(Count("transaction"), 1);
    EXPECT_EQ(StoredGems(), 15);
    binder().Unbind<game::GameSaveModule>();
    binder().Bind<game::GameSaveModule>().ToSingleton();
    binder().GetInstance<game::GameSaveModule>()->InitData();
    EXPECT_TRUE(Tournament().coolDownTimeDic().empty()) << "the next start sees the rest ended";
    const auto week = Tournament().CurCompetitionData();
    ASSERT_EQ(week.size(), 3u);
    // The new competition again costs the 500 coins of group 1. The table has three names and the
    // neighbours hold Royal and Moon, so the only distinct title is Spring once more. That is why
    // the title is compared with the neighbours and not with the one it replaced.
    EXPECT_EQ(week[0].CoinCost, 500);
    EXPECT_NE(week[0].TitleName, week[1].TitleName);
    EXPECT_NE(week[0].TitleName, week[2].TitleName);
    (void)scene;
}

// No scene is started: the data manager from SetUp ends the rests on its own while frames run.
TEST_F(DressageSceneTest, ARestThatIsOverEndsAtTheNextCheckAndIsSaved) {
    SetWeek();
    Tournament().set_coolDownTimeDic(
        {{"1", record().nowTime().AddSeconds(60)}, {"2", record().nowTime().AddSeconds(90)}});
    save().SaveState();
    std::vector<int> replaced;
    game::DressageCompetitionDataManager::CompetitionDemandUpdateSignal().AddListener(
        [&](int index) { replaced.push_back(index); });
    // The check does not run on every frame, but eleven frames are enough for it below, so twenty
    // take in at least one check that must leave both rests alone.
    StepFrames(20);
    EXPECT_TRUE(replaced.empty());
    // Moving the clock 120 seconds passes both ends, 60 and 90, so one check replaces both cards,
    // in index order.
    record().set_timeOffset(record().timeOffset() + 120);
    StepFrames(11);
    EXPECT_EQ(replaced, (std::vector<int>{1, 2}));
    binder().Unbind<game::GameSaveModule>();
    binder().Bind<game::GameSaveModule>().ToSingleton();
    binder().GetInstance<game::GameSaveModule>()->InitData();
    EXPECT_TRUE(Tournament().coolDownTimeDic().empty());
}

// SetWeek stores the first card without demands, so the single pink top found here was put there
// by the first visit.
TEST_F(DressageSceneTest, TheFirstVisitAsksForAPinkTopOnTheFirstCard) {
    SetWeek();
    StartScene();
    const auto week = Tournament().CurCompetitionData();
    ASSERT_EQ(week[0].DemandPool.size(), 1u);
    EXPECT_EQ(week[0].DemandPool[0].ClothesType, game::ClothesType::Tops);
    EXPECT_EQ(week[0].DemandPool[0].colorLabels, std::vector<std::string>{"Pink"});
    EXPECT_EQ(week[0].DemandPool[0].BestFitCloth, "girl_top_005_001");
    EXPECT_EQ(Screen().Card(0)->demandCells.size(), 1u);

    game::DressageCompetiitonSaveData t = Tournament();
    // With an empty week there is no first card to repair. The call must log this and leave the
    // week empty, without reading past its end.
    t.set_CurCompetitionData({});
    data_->RepairDataForFTUE();
    ExpectLogContains("repair data error:");
    EXPECT_TRUE(Tournament().CurCompetitionData().empty());
}

TEST_F(DressageSceneTest, UnpaidClothesKeepTheStepFromTheDuelButNotFromGoingBack) {
    // The top costs 300 coins and has not been bought, which is what the pay check must notice.
    game::GameAssetsControl::InitClothDatas("", "type,roles,id,model,mats,order,lock,show,coin,gem,level\n"
                                                "Tops,girl,top_dear,m,x,0,Non,1,300,0,1\n");
    SetWeek();
    // With the guide done, the first card keeps its empty demand list. On a first visit it would
    // ask for a pink top, and the assertion below that all demands fit would fail.
    record().SetData(game::DressageSceneManager::NeedGuideKey, true);
    game::DressageSceneManager& scene = StartScene();
    scene.OnSelectItem(0);
    StepSeconds(1.0f);
    game::DressageDUControl* step = game::DressageDUControl::Instance();
    ASSERT_TRUE(step->InStep);
    ASSERT_TRUE(step->isAllFit);
    game::GameRoleControl* girl = step->girlControl.get();
    if (girl == nullptr) {
        girl = engine::GameObject::Create("Girl")->AddComponent<game::GameRoleControl>();
        step->girlControl = engine::Ref<game::GameRoleControl>(girl);
    }
    // Adds the top directly to the worn list, so it is worn without having been paid for. at()
    // throws if the id is not in the table.
    girl->dressedClothList.push_back(game::GameAssetsControl::allIdDic().at("top_dear"));
    ClearLog();
    step->CheckNeedPayClothes();
    StepSeconds(1.0f);
    auto* unpaid = engine::Object::FindObjectOfType<game::DressNeedPayPopup>();
    ASSERT_NE(unpaid, nullptr) << "the unpaid top is listed";
    // Closing the popup pays for nothing, so the player must stay in the step and the duel must
    // not load.
    unpaid->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_FALSE(LogContains("EnterScene is Dressage_Competition"));
    EXPECT_TRUE(step->InStep);

    // Going back, the top is taken off and the step left.
    step->DoBackToLastStep();
    StepSeconds(1.0f);
    // Going back opens the popup again, so it is looked up anew and the earlier pointer is not
    // used.
    unpaid = engine::Object::FindObjectOfType<game::DressNeedPayPopup>();
    ASSERT_NE(unpaid, nullptr);
    unpaid->ClickChildBtn("RemoveBtn");
    StepSeconds(1.0f);
    EXPECT_FALSE(step->InStep);
    EXPECT_EQ(Screen().m_canvasGroup->alpha(), 1.0f);
    // Shows that the top really came off the rider; leaving the step while still wearing it would
    // give a count of 1.
    EXPECT_EQ(game::DressUIControl::UnpaidCount({girl}), 0);
}

} // namespace dressagetest

namespace dressagetest {

// A card's rest from a cooldown cell at its extremes: the largest whole number of minutes rests the
// card that long, with the rush at the last band's price; the smallest ends the rest at the next
// check. Neither throws, and the next start reads the same.
struct ExtremeCooldownCase {
    // cell is written into the table as it stands and later compared with the parsed number turned
    // back into text, so it must be in plain decimal form. rests tells whether the card should
    // still be resting once the scene is up.
    const char* name;
    const char* cell;
    bool rests;
};

class DressageExtremeCooldownTest : public DressageSceneTest,
                                    public testing::WithParamInterface<ExtremeCooldownCase> {};

TEST_P(DressageExtremeCooldownTest, ACardRestsForTheCellsMinutesOrIsReadyAtTheNextCheck) {
    const ExtremeCooldownCase& c = GetParam();
    // Only the first matching row is replaced, group 1's League 1. If the row's text were no
    // longer in the table, find would return npos and replace would throw.
    std::string table = kDressageTable;
    const std::string row = "League 1,30,500,0,3";
    table.replace(table.find(row), row.size(), std::string("League 1,") + c.cell + ",500,0,3");
    game::DressageCompetitionGLDData::Current().Decode(comptest::Rows(table));
    const int minutes =
        game::DressageCompetitionGLDData::Current().Slot(0).CompetitionLeaguePool.at(1).CoolDownTime;
    // Comparing the text catches a cell that was cut short, limited or wrapped while being read.
    ASSERT_EQ(std::to_string(minutes), c.cell) << "the cell reads whole";

    game::CompetitionDemand spring = Competition(500, 0, 3, "Spring");
    // The week is stored directly and not made from the table, so the parsed minutes have to be
    // copied into its first card.
    spring.CoolDownTime = minutes;
    game::DressageCompetiitonSaveData t = Tournament();
    t.set_CurCompetitionData({spring, Competition(800, 1, 5, "Royal"), Competition(0, 10, 10, "Moon")});
    save().SaveState();
    // The clock is read before the rest begins, as the base for measuring its length. The 0.1
    // minute allowed below, six seconds, covers the time between the two.
    const base::DateTime began = record().nowTime();
    // 2147483647 minutes are about 4083 years. Counted back by as much, a present-day clock would
    // land before year 1, so both directions strain the date arithmetic and neither may throw.
    EXPECT_NO_THROW(game::DressageCompetitionDataManager::BeginCoolDown(0));
    EXPECT_NO_THROW(StartScene(3.0f));

    game::CompetitionDemandElement* card = Screen().Card(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->inRefresh, c.rests);
    binder().Unbind<game::GameSaveModule>();
    binder().Bind<game::GameSaveModule>().ToSingleton();
    binder().GetInstance<game::GameSaveModule>()->InitData();
    const auto rests = Tournament().coolDownTimeDic();
    // A negative rest is already over when it begins, so by now a check has removed it and there
    // is no end time to measure.
    if (!c.rests) {
        EXPECT_TRUE(rests.empty()) << "the next start reads no rest";
        return;
    }
    ASSERT_EQ(rests.count("0"), 1u);
    EXPECT_NEAR((rests.at("0") - began).TotalMinutes(), static_cast<double>(minutes), 0.1);
    EXPECT_TRUE(card->refreshObj->activeSelf());
    EXPECT_EQ(card->refreshTimeText->text(),
              game::GameGlobalData::GetTimeStr(rests.at("0") - record().nowTime()));
    EXPECT_EQ(card->SpeedUpCost, 20) << "the gem ratio's last band";
}

// The two cells are the limits of a 32-bit int, so one more step in either direction would no
// longer fit.
INSTANTIATE_TEST_SUITE_P(Cells, DressageExtremeCooldownTest,
                         testing::Values(ExtremeCooldownCase{"Largest", "2147483647", true},
                                         ExtremeCooldownCase{"Smallest", "-2147483648", false}),
                         [](const testing::TestParamInfo<ExtremeCooldownCase>& info) {
                             return info.param.name;
                         });

} // namespace dressagetest
