// The dressage choice screen's cards and their pieces: the price in its currency and its colour,
// the title, reward and lock, the rest countdown with its rush price, the demand cells' labels and
// fit marks, the demand texts, the style panel and the rider/horse tabs; and the tournament design
// table and save members the cards read.
#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/DemandCell.h"
#include "game/competition/DemandTipPopup.h"
#include "game/competition/LabelTextTip.h"
#include "game/competition/NeededLabelItem.h"
#include "game/competition/SelectLumoraUIControl.h"
#include "game/competition/StylePlaneControl.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameGoodsToosKit.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComAnimTool.h"
#include "game/ui/CommonLock.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace dressagetest {

namespace {

using Target = game::LabelDemandStruct::TargetType;

// Describes the label items under a point as label=icon, in child order, and skips children of
// other kinds. An item without its picture gets an extra note, so a missing image breaks the
// comparison instead of passing unseen.
std::vector<std::string> DressageCardLabels(engine::Transform* point) {
    std::vector<std::string> labels;
    for (int i = 0; i < point->childCount(); ++i) {
        if (auto* item = point->GetChild(i)->gameObject()->GetComponent<game::NeededLabelItem>()) {
            labels.push_back(item->label + "=" + item->iconPath + (item->_content ? "" : " (no picture)"));
        }
    }
    return labels;
}

// Reads the table from the source tree, so the test checks the data the game is delivered with. A
// file that cannot be read becomes empty text, and the check for three slots then fails.
std::string DressageCardShippedTable() {
    return engine::File::ReadAllText(std::string(HF_SOURCE_DIR) +
                                     "/assets/Resources/GLD/DressageCompetition.csv")
        .value_or("");
}

} // namespace

class DressageCardTest : public DressageWorldTest {
protected:
    // Each call makes a parent of its own, so cards made in one test do not share a root. The
    // index is the slot, and it decides the unlock level and the title picture.
    game::CompetitionDemandElement* Card(int index, const game::CompetitionDemand& demand) {
        auto* root = engine::GameObject::Create("Cards");
        return game::CompetitionDemandElement::Create(index, demand, root->transform());
    }
};

TEST_F(DressageCardTest, ThePriceShowsInItsCurrencyRedWhileThePlayerCannotPay) {
    struct Case {
        int coin, gem, coins, gems;
        std::string text, icon;
    };
    // A gem price takes precedence over a coin price: 500 coins and 1 gem shows 1 gem, and the
    // player needs no coins. Exactly enough is enough, so 500 of 500 is white and 499 is red. In
    // the last row 5000 coins do not help, because 24 gems are short of 25.
    for (const Case& c : {Case{500, 0, 499, 20, "<color=#FF0000>500</color>", "Coin"},
                          Case{500, 0, 500, 0, "<color=#FFFFFF>500</color>", "Coin"},
                          Case{500, 1, 0, 1, "<color=#FFFFFF>1</color>", "Gem"},
                          Case{500, 25, 5000, 24, "<color=#FF0000>25</color>", "Gem"}}) {
        record().set_coinNum(c.coins);
        record().set_diamond(c.gems);
        game::CompetitionDemandElement* card = Card(1, Competition(c.coin, c.gem, 7, "Royal"));
        StepFrames(1);
        EXPECT_EQ(card->costText->text(), c.text) << c.coin << "/" << c.gem;
        EXPECT_EQ(card->costIcon, game::GameGoodsToosKit::GetGoodsIcon(c.icon));
        // The flag has to agree with the colour, so it is derived from the expected text: white
        // means the player can pay.
        EXPECT_EQ(card->isEnough, c.text.find("FFFFFF") != std::string::npos);
        EXPECT_EQ(card->titleText->text(), "Royal Cup");
        // Slots count from 0 and the title pictures from 1, so slot 1 uses picture 2.
        EXPECT_EQ(card->titleImage, "dressage_competition_2");
        EXPECT_EQ(card->rewardText->text(), "7");
        engine::Object::Destroy(card->gameObject());
    }
}

TEST_F(DressageCardTest, ALockedSlotShowsItsLevelAndShakesInsteadOfSelecting) {
    record().set_level(7);
    game::CompetitionDemandElement* card = Card(1, Competition(800, 0, 5, "Moon"));
    std::vector<int> selected;
    card->OnSelect = [&](int index) { selected.push_back(index); };
    // Slot 1 opens at level 8 and the player is at 7, so the lock, its cover and the text with the
    // level must all be on show.
    EXPECT_EQ(card->lockLevel, 8);
    EXPECT_TRUE(card->levelLock->isLock);
    EXPECT_TRUE(card->lockPlaneButton->gameObject()->activeSelf());
    EXPECT_EQ(card->lockText->text(), "Opens at level 8");

    record().set_level(8);
    // The card is refreshed after the level changes, with the same competition. Level 8 itself is
    // enough to open the slot; the player does not have to be past it.
    card->RefreshUI(Competition(800, 0, 5, "Moon"));
    EXPECT_FALSE(card->levelLock->isLock);
    EXPECT_FALSE(card->lockPlaneButton->gameObject()->activeSelf());
    card->ShowGuide();
    // One tap does two things: it reports the slot's index to the owner and removes the guide hand
    // that pointed at the button.
    card->selectButton->onClick().Invoke();
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_FALSE(card->guideHand->activeSelf()) << "the tap hides the guide hand";
}

TEST_F(DressageCardTest, ARestingCardCountsDownAndOffersTheRushForTheRemainingTime) {
    game::CompetitionDemandElement* card = Card(0, Competition(500, 0, 3, "Spring"));
    std::vector<game::CompetitionDemandElement*> rushed;
    card->OnSpeedUpItem = [&](game::CompetitionDemandElement* c) { rushed.push_back(c); };
    // The button can be invoked while the card is not resting, but the card then passes nothing
    // on. This also keeps the list empty for the later check that expects exactly one entry.
    card->rushButton->onClick().Invoke();
    EXPECT_TRUE(rushed.empty()) << "no rush while the card is ready";

    record().set_diamond(4);
    // The rest ends 90 seconds from the game's own clock. The countdown therefore reads one and a
    // half minutes, and the rush price is worked out from the time that is left.
    card->SetRefreshState(true, record().nowTime().AddSeconds(90));
    EXPECT_TRUE(card->refreshObj->activeSelf());
    EXPECT_FALSE(card->titleObj->activeSelf());
    EXPECT_EQ(card->refreshTimeText->text(), game::GameGlobalData::GetTimeStr(base::TimeSpan(0, 1, 30)));
    EXPECT_EQ(card->SpeedUpCost, 5) << "the gem ratio's first band";
    // The rush costs 5 gems and the player has 4, so the price is red.
    EXPECT_EQ(card->rushText->text(), "Rush  <color=#FF0000>5</color>");
    // The tap is still reported although the gems are short. The card does not stop it, so whoever
    // handles the callback has to check the balance.
    card->rushButton->onClick().Invoke();
    EXPECT_EQ(rushed, std::vector<game::CompetitionDemandElement*>{card});

    // A paid entry swaps the price for the button to continue, so the player is not asked to pay
    // twice.
    card->SetHavePurchase(true);
    EXPECT_FALSE(card->purchaseObj->activeSelf());
    EXPECT_TRUE(card->continueObj->activeSelf());
    card->SetRefreshState(false, record().nowTime());
    EXPECT_TRUE(card->titleObj->activeSelf());
    EXPECT_FALSE(card->refreshObj->activeSelf());
}

TEST_F(DressageCardTest, EachDemandBecomesACellWithItsLabelsAtTheirTipPoints) {
    // The three demands cover the shapes a demand can take here: any piece with a colour, a named
    // piece with two colours and a style, and a style alone with no piece given.
    game::CompetitionDemandElement* card =
        Card(0, Competition(500, 0, 3, "Spring",
                            {Demand(Target::Any, game::ClothesType::None, {"Pink"}, {}),
                             Demand(Target::Cloth, game::ClothesType::Tops, {"Pink", "White"}, {"Sweet"}),
                             Demand(Target::Cloth, game::ClothesType::None, {}, {"Sweet"})}));
    ASSERT_EQ(card->demandCells.size(), 3u);
    struct Case {
        std::vector<std::string> type, color, style;
    };
    // A demand for any piece still gets a type label, but a clothing demand whose type is None
    // gets none. Several colours keep the order in which the demand lists them.
    const Case cases[] = {
        {{"Any=icon_any"}, {"Pink=color_pink"}, {}},
        {{"Tops=icon_tops"}, {"Pink=color_pink", "White=color_white"}, {"Sweet=icon_sweet"}},
        {{}, {}, {"Sweet=icon_sweet"}}};
    for (std::size_t i = 0; i < 3; ++i) {
        game::DemandCell* cell = card->demandCells[i].get();
        EXPECT_EQ(DressageCardLabels(cell->typeTipPoint.get()), cases[i].type) << i;
        EXPECT_EQ(DressageCardLabels(cell->colorTipPoint.get()), cases[i].color) << i;
        EXPECT_EQ(DressageCardLabels(cell->styleTipPoint.get()), cases[i].style) << i;
    }

    // Three cells shrink to one. The frame step comes before the child count so that the removed
    // cells have left the hierarchy; the list and the hierarchy must then agree.
    card->RefreshUI(Competition(500, 0, 3, "Spring", {Demand(Target::Any, game::ClothesType::None, {}, {})}));
    StepFrames(1);
    EXPECT_EQ(card->demandCells.size(), 1u);
    EXPECT_EQ(card->demandRoot->childCount(), 1) << "the old cells are gone";

    card->ShowScaleAnim();
    EXPECT_EQ(card->demandCells[0]->animTool->CurState(), "ComBtnScale");
    card->HideAnim();
    EXPECT_EQ(card->demandCells[0]->animTool->CurState(), "ComBtnNone");
}

// A cell remembers its last fit and redraws when the value changes. The first call needs its own
// rule, since a first value of false would otherwise look like no change and neither mark would
// appear.
TEST_F(DressageCardTest, ACellShowsItsFitOnTheFirstCallAndThenOnlyChanges) {
    auto* root = engine::GameObject::Create("Cells");
    game::DemandCell* cell =
        game::DemandCell::Create(Demand(Target::Cloth, game::ClothesType::Tops, {}, {}), root->transform());
    EXPECT_FALSE(cell->haveSet);
    cell->SetFit(false);
    EXPECT_TRUE(cell->redTip->activeSelf());
    EXPECT_FALSE(cell->greenTip->activeSelf());
    // The mark is hidden by hand to make a redraw visible: if the second call with the same value
    // drew again, the mark would come back on.
    cell->redTip->SetActive(false);
    cell->SetFit(false);
    EXPECT_FALSE(cell->redTip->activeSelf()) << "no change, nothing redrawn";
    cell->SetFit(true);
    EXPECT_TRUE(cell->FitTip->activeSelf());
    EXPECT_TRUE(cell->greenTip->activeSelf());
    EXPECT_FALSE(cell->redTip->activeSelf());
}

TEST_F(DressageCardTest, TheDemandTextsReadTypeColourAndStyle) {
    struct Case {
        game::LabelDemandStruct demand;
        std::string text;
    };
    // The parts are joined by commas in the order type, colour, style, and an empty part leaves no
    // stray comma. Of several colours the text names the first: Pink and White reads Pink.
    for (const Case& c :
         {Case{Demand(Target::Any, game::ClothesType::None, {"Pink", "White"}, {}), "Any piece,Pink"},
          Case{Demand(Target::Cloth, game::ClothesType::Tops, {"Pink"}, {"Sweet"}), "Top,Pink,Sweet"},
          Case{Demand(Target::Cloth, game::ClothesType::Tops, {}, {}), "Top"}}) {
        EXPECT_EQ(game::LabelTextTip::DemandText(c.demand), c.text);
    }
    game::DemandTipPopup* popup =
        game::DemandTipPopup::Create({Demand(Target::Any, game::ClothesType::None, {"Pink"}, {}),
                                      Demand(Target::Cloth, game::ClothesType::Tops, {}, {})});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->hideType(), game::PrePopHideType::HideAll);
    // Two demands give four children, a text line followed by its cell for each. That puts the
    // first demand's text at index 0 and the second demand's cell at index 3.
    ASSERT_EQ(popup->listRoot->childCount(), 4) << "a text line and a cell per demand";
    EXPECT_EQ(
        popup->listRoot->GetChild(0)->gameObject()->GetComponent<game::LabelTextTip>()->m_content->text(),
        "Any piece,Pink");
    EXPECT_NE(popup->listRoot->GetChild(3)->gameObject()->GetComponent<game::DemandCell>(), nullptr);
}

// The panel adds up the style points of rider and horse, once for the saved outfit and once for
// what is worn now. The saved pair gives 4 + 3 = 7. The second number appears when the worn outfit
// differs from the saved one.
TEST_F(DressageCardTest, TheStylePanelComparesTheTriedOutfitWithTheSavedOne) {
    game::GameAssetsControl::InitClothDatas("",
                                            "type,roles,id,model,mats,order,lock,show,coin,gem,level,style\n"
                                            "Tops,girl,top_a,m,x,0,Non,1,10,0,1,4\n"
                                            "Tops,girl,top_b,m,x,0,Non,1,10,0,1,9\n"
                                            "Saddle,horse,saddle_a,m,x,0,Non,1,10,0,1,3\n");
    // The saved outfit lives in the record and the worn one on the role objects. Both start equal,
    // and the test then changes the worn side alone.
    game::RoleData girl;
    girl.curCloths = {"top_a"};
    game::RoleData horse;
    horse.curCloths = {"saddle_a"};
    record().girl0() = girl;
    record().horse0() = horse;
    auto* girlRole = engine::GameObject::Create("Girl")->AddComponent<game::GameRoleControl>();
    auto* horseRole = engine::GameObject::Create("Horse")->AddComponent<game::GameRoleControl>();
    const auto& ids = game::GameAssetsControl::allIdDic();
    girlRole->dressedClothList = {ids.at("top_a")};
    horseRole->dressedClothList = {ids.at("saddle_a")};
    auto* panel = engine::GameObject::Create("StylePlane")->AddComponent<game::StylePlaneControl>();
    panel->SetRoles({girlRole, horseRole});

    // An update is only a request, and the texts change in the next frame. Code that reads the
    // panel right after this call still sees the old state.
    panel->UpdateStyleUi();
    EXPECT_EQ(panel->savedStyleText->text(), "") << "the refresh waits for the next frame";
    StepFrames(1);
    EXPECT_EQ(panel->savedStyleText->text(), "7");
    EXPECT_EQ(panel->currentStyleText->text(), "");
    EXPECT_FALSE(panel->savedMarker->activeSelf());
    // With one number the background is 130 wide plus the text and a margin of 8. With two numbers
    // the base grows to 150 and both texts are added, so the width has to be worked out again
    // whenever the second number comes or goes.
    EXPECT_FLOAT_EQ(panel->backgroundWidth, 130.0f + panel->savedStyleText->preferredWidth() + 8.0f);

    // The other top is worth 9, so the total is 9 + 3 = 12. That is above the saved 7 and is shown
    // in green, with the marker beside the saved number.
    girlRole->dressedClothList = {ids.at("top_b")};
    panel->UpdateStyleUi();
    StepFrames(1);
    EXPECT_EQ(panel->currentStyleText->text(), "12");
    EXPECT_EQ(panel->currentStyleText->color(), engine::Color(0.0f, 195.0f / 255.0f, 72.0f / 255.0f));
    EXPECT_TRUE(panel->savedMarker->activeSelf());
    EXPECT_FLOAT_EQ(panel->backgroundWidth, 150.0f + panel->savedStyleText->preferredWidth() +
                                                panel->currentStyleText->preferredWidth() + 8.0f);

    // With no top on the rider the horse's 3 points remain. That is below 7, so the number turns
    // red.
    girlRole->dressedClothList = {};
    panel->UpdateStyleUi();
    StepFrames(1);
    EXPECT_EQ(panel->currentStyleText->text(), "3");
    EXPECT_EQ(panel->currentStyleText->color(), engine::Color(1.0f, 0.0f, 0.0f));

    girlRole->dressedClothList = {ids.at("top_a")};
    panel->UpdateStyleUi();
    StepFrames(1);
    EXPECT_EQ(panel->currentStyleText->text(), "") << "back to the saved outfit";
    EXPECT_FALSE(panel->savedMarker->activeSelf());
}

// A tab that has just been created takes its look at once, so the screen does not open with a
// visible change of colour and size. Later switches animate the colour and the scale, but the two
// icons swap immediately in both cases.
TEST_F(DressageCardTest, ATabSwitchesAtOnceFirstAndAnimatedAfter) {
    auto* tab = engine::GameObject::Create("GirlTab")->AddComponent<game::SelectLumoraUIControl>();
    tab->SeletctUI(false);
    EXPECT_EQ(tab->mainImage->color(), tab->unSelectColor) << "the first call is immediate";
    EXPECT_FLOAT_EQ(tab->mainImage->transform()->localScale().x, 0.9f);
    EXPECT_FALSE(tab->selectedImage->activeSelf());
    EXPECT_TRUE(tab->iconImage->activeSelf());

    tab->SeletctUI(true);
    EXPECT_TRUE(tab->selectedImage->activeSelf());
    EXPECT_FALSE(tab->iconImage->activeSelf());
    // Read in the same frame as the call: the colour must not have arrived yet. Half a second
    // later it has, and the scale has grown from 0.9 back to 1.
    EXPECT_NE(tab->mainImage->color(), tab->selectColor) << "animated";
    StepSeconds(0.5f);
    EXPECT_EQ(tab->mainImage->color(), tab->selectColor);
    EXPECT_FLOAT_EQ(tab->mainImage->transform()->localScale().x, 1.0f);
}

TEST_F(DressageCardTest, TheDesignTableGivesThreeSlotsAndABadCellReadsZero) {
    game::DressageCompetitionGLDData table;
    table.Decode(comptest::Rows(kDressageTable));
    // A cell that is not an integer leaves a line in the log and does not stop decoding. The
    // fields around it keep their values: league 2 of slot 0 has a coin price of 0 beside a rest
    // time of 45.
    ExpectLogContains("cells that are not integers");
    EXPECT_EQ(table.UnLockLevel, 5);
    ASSERT_EQ(table.RequirementDiff.size(), 2u);
    EXPECT_EQ(table.RequirementDiff[1].LeagueIndex, 2);
    EXPECT_EQ(table.RequirementDiff[1].RequirementMax, 2);
    ASSERT_EQ(table.CompetitionPool.size(), 3u);
    EXPECT_EQ(table.Slot(1).UnlockLevel, 8);
    // The league entries are looked up by league number, not by position, so 2 here is the league
    // itself.
    EXPECT_EQ(table.Slot(0).CompetitionLeaguePool.at(2).CoinCost, 0);
    EXPECT_EQ(table.Slot(0).CompetitionLeaguePool.at(2).CoolDownTime, 45);
    EXPECT_EQ(table.Slot(2).CompetitionLeaguePool.at(1).GemCost, 10);
    EXPECT_EQ(table.NamePool, (std::vector<std::string>{"Spring", "Royal", "Moon"}));
    // The table has three slots, so index 5 is out of range. The lookup answers with an empty slot
    // whose unlock level is 0 and does not fail.
    EXPECT_EQ(table.Slot(5).UnlockLevel, 0);

    game::DressageCompetitionGLDData shipped;
    shipped.Decode(comptest::Rows(DressageCardShippedTable()));
    EXPECT_EQ(shipped.CompetitionPool.size(), 3u);
    // For the delivered table the relations are checked, not the numbers, so prices can be tuned
    // freely. Each slot needs one entry per league in the requirement list; a league without one
    // would have no price or rest time.
    for (const auto& slot : shipped.CompetitionPool) {
        EXPECT_EQ(slot.CompetitionLeaguePool.size(), shipped.RequirementDiff.size());
    }
    EXPECT_GE(shipped.NamePool.size(), 3u);
}

// Everything written here has to come back from storage, so the test replaces the save module
// between writing and reading. Reading through the same module could return values that were never
// stored.
TEST_F(DressageCardTest, TheWeeksCompetitionsPaidEntriesAndRestsSurviveTheSave) {
    game::DressageCompetiitonSaveData tournament = Tournament();
    game::CompetitionDemand c =
        Competition(500, 0, 3, "Spring", {Demand(Target::Cloth, game::ClothesType::Tops, {"Pink"}, {})});
    c.DemandPool[0].BestFitCloth = "girl_top_005_001";
    tournament.set_CurCompetitionData({c, Competition(0, 2, 4, "Moon")});
    tournament.set_HavePurchaseList({1});
    const base::DateTime end = record().nowTime().AddMinutes(30);
    tournament.set_coolDownTimeDic({{"0", end}});
    save().SaveState();

    // Binding the singleton anew makes the next request build a fresh module, and InitData then
    // loads it from what SaveState stored. The tournament data has to be fetched again afterwards,
    // because the earlier object belongs to the replaced module.
    binder().Unbind<game::GameSaveModule>();
    binder().Bind<game::GameSaveModule>().ToSingleton();
    binder().GetInstance<game::GameSaveModule>()->InitData();
    game::DressageCompetiitonSaveData read = Tournament();
    const auto week = read.CurCompetitionData();
    ASSERT_EQ(week.size(), 2u);
    EXPECT_EQ(week[0].DemandPool[0].ClothesType, game::ClothesType::Tops);
    EXPECT_EQ(week[0].DemandPool[0].colorLabels, std::vector<std::string>{"Pink"});
    EXPECT_EQ(week[0].DemandPool[0].BestFitCloth, "girl_top_005_001");
    EXPECT_EQ(week[1].GemCost, 2);
    // The paid list holds slot indexes, so the 1 stored above means the second competition and
    // says nothing about the first.
    EXPECT_TRUE(read.HavePurchased(1));
    EXPECT_FALSE(read.HavePurchased(0));
    // Rest times are keyed by the slot index written as text.
    ASSERT_EQ(read.coolDownTimeDic().count("0"), 1u);
    // Compared in whole seconds: 30 minutes of rest must survive, but a lost fraction of a second
    // does not matter.
    EXPECT_EQ(read.coolDownTimeDic().at("0").Ticks() / base::TimeSpan::TicksPerSecond,
              end.Ticks() / base::TimeSpan::TicksPerSecond);

    // The two copies differ on purpose. Clone keeps the price but drops the title and the demands,
    // so it suits a caller that fills those in anew; AllClone keeps the demands as well.
    const game::CompetitionDemand clone = week[0].Clone();
    EXPECT_TRUE(clone.TitleName.empty());
    EXPECT_TRUE(clone.DemandPool.empty());
    EXPECT_EQ(clone.CoinCost, 500);
    EXPECT_EQ(week[0].AllClone().DemandPool.size(), 1u);
}

} // namespace dressagetest

namespace dressagetest {

// Widths stand in for the question whether a tag is read: a tag that takes effect is not drawn, so
// its text is narrower than the same characters shown as typed.
TEST_F(DressageCardTest, NamesThePlayerTypedShowAsTypedInRichTextRows) {
    EXPECT_EQ(game::DressageRankControl::PlayerRowName("Ann", "Star"), "Ann & Star");
    auto* go = engine::GameObject::Create("Rows");
    auto* raw = engine::GameObject::Create("Raw", go->transform())->AddComponent<engine::Text>();
    auto* row = engine::GameObject::Create("Row", go->transform())->AddComponent<engine::Text>();
    raw->set_supportRichText(true);
    row->set_supportRichText(true);
    const std::string typed = "<color=#FF0000>Ann</color>";
    auto* plain = engine::GameObject::Create("Plain", go->transform())->AddComponent<engine::Text>();
    auto* escapedPlain =
        engine::GameObject::Create("EscapedPlain", go->transform())->AddComponent<engine::Text>();
    plain->set_supportRichText(false);
    escapedPlain->set_supportRichText(false);
    raw->set_text(typed + " & Star");
    plain->set_text(typed + " & Star");
    row->set_text(game::DressageRankControl::PlayerRowName(typed, "Star"));
    // Takes the escaped row's exact characters but has rich text switched off, so nothing in them
    // can act as a tag. Equal widths then mean that the rich row reads no tag either.
    escapedPlain->set_text(row->text());
    // The control for the check that follows: it shows that an active tag does change the width
    // here. Without it, equal widths would prove nothing.
    EXPECT_LT(raw->preferredWidth(), plain->preferredWidth()) << "unescaped, the name's tags take effect";
    EXPECT_FLOAT_EQ(row->preferredWidth(), escapedPlain->preferredWidth()) << "escaped, no tag is read";
}

} // namespace dressagetest
