// The dressage scene played by a finger: a tap at the centre of a card's select control, where the
// card shows once the choice screen has raised it, enters that card (its entry paid and stored, the
// dress-up step open); a tap at the centre of the step's complete button, with the card's demands
// met, leaves for the duel. In the step a finger dresses for the card: the role's tab, the piece's
// category and the piece itself, then the pay popup's buy button pays for what was tried on.
#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/DressItemBtn.h"
#include "game/dress/DressNeedPayPopup.h"
#include "game/dress/DressUIControl.h"
#include "game/core/GameDressStateModel.h"
#include "game/ui/ScreenTouch.h"
#include "game/world/GameRoleControl.h"
#include "studio/ui/MirraUISignals.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

#include <gtest/gtest.h>

namespace dressagetaptest {

struct CardTapCase {
    const char* name;
    // The first visit's guide raises the first card alone.
    bool guide;
    int index;
    int coinsAfter, gemsAfter;
};

class DressageTapWorldTest : public dressagetest::DressageSceneWorldTest {
protected:
    // Taps the control at its centre through the event system and lets the game answer.
    void TapAt(engine::GameObject* control, float seconds) {
        ASSERT_NE(control, nullptr);
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Tap(control, &why)) << why;
        StepSeconds(seconds);
    }
    engine::GameObject* SelectControl(int index) {
        game::CompetitionDemandElement* card = Screen().Card(index);
        return card != nullptr ? card->selectButton->gameObject() : nullptr;
    }
};

class DressageSceneTapTest : public DressageTapWorldTest, public ::testing::WithParamInterface<CardTapCase> {};

TEST_P(DressageSceneTapTest, ATapOnACardsSelectControlEntersThatCard) {
    const CardTapCase& c = GetParam();
    record().SetData(game::DressageSceneManager::NeedGuideKey, !c.guide);
    record().SaveState();
    SetWeek();
    StartScene(3.0f);
    const auto rect = game::ScreenTouch::ScreenRect(SelectControl(c.index));
    ASSERT_TRUE(rect.has_value());
    EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect)) << rect->ToString();
    TapAt(SelectControl(c.index), 1.0f);

    game::DressageDUControl* step = game::DressageDUControl::Instance();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->InStep);
    EXPECT_EQ(data_->CurSelectIndex, c.index);
    EXPECT_EQ(Tournament().HavePurchaseList(), std::vector<int>{c.index});
    EXPECT_EQ(Reloaded().coinNum, c.coinsAfter);
    EXPECT_EQ(Reloaded().diamond, c.gemsAfter);
}

INSTANTIATE_TEST_SUITE_P(Cards, DressageSceneTapTest,
                         ::testing::Values(CardTapCase{"TheGuidesFirstCard", true, 0, 500, 20},
                                           CardTapCase{"TheThirdCardOfTheRow", false, 2, 1000, 10}),
                         [](const ::testing::TestParamInfo<CardTapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DressageSceneTapTest, ATapOnTheCompleteButtonWithTheDemandsMetLeavesForTheDuel) {
    record().SetData(game::DressageSceneManager::NeedGuideKey, true);
    record().SaveState();
    SetWeek();
    StartScene(3.0f);
    TapAt(SelectControl(0), 1.0f);
    game::DressageDUControl* step = game::DressageDUControl::Instance();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->InStep);
    ASSERT_TRUE(step->isAllFit) << "the card asks for nothing";
    ClearLog();
    TapAt(step->_completeButton->gameObject(), 0.7f);
    ExpectLogContains("EnterScene is Dressage_Competition");
}

struct WardrobeCase {
    const char* name;
    bool horse;
    game::ClothesType type;
    const char* item;
    int coinsAfter, gemsAfter;
};

class DressageWardrobeTapTest : public DressageTapWorldTest, public ::testing::WithParamInterface<WardrobeCase> {
protected:
    void SetUp() override {
        DressageTapWorldTest::SetUp();
        // A popup's buttons reach it through the button-click signal.
        binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    }
    // The tops and saddles on offer: a plain one of each, free, and a pink one priced in coins (the
    // top) or in gems (the saddle).
    static constexpr const char* kClothes = "type,roles,id,model,mats,order,lock,show,coin,gem,level,style,x,y,z,w,tags\n"
                                            "Tops,girl,tap_top_plain,m,x,0,Non,1,0,0,1,1,,,,Blue\n"
                                            "Tops,girl,tap_top_pink,m,x,0,Non,1,150,0,1,4,,,,Pink\n"
                                            "Saddle,horse,tap_saddle_plain,m,x,0,Non,1,0,0,1,1,,,,Brown\n"
                                            "Saddle,horse,tap_saddle_pink,m,x,0,Non,1,0,5,1,4,,,,Pink\n";

    game::DressCategoryBtn* Category(game::DressUIControl& panel, game::ClothesType type) {
        for (const auto& button : panel.categoryBtnArr) {
            if (button && button->gameObject()->activeInHierarchy() && button->selfType == type) {
                return button.get();
            }
        }
        return nullptr;
    }
    game::DressItemBtn* Item(game::DressUIControl& panel, const std::string& id) {
        for (const auto& button : panel.allItemBtns) {
            if (button && button->selfData && button->selfData->id == id) {
                return button.get();
            }
        }
        return nullptr;
    }
};

TEST_P(DressageWardrobeTapTest, TapsDressForTheDemandAndTheBuyButtonPaysBeforeTheDuel) {
    const WardrobeCase& c = GetParam();
    game::GameAssetsControl::InitClothDatas("", kClothes);
    record().SetData(game::DressageSceneManager::NeedGuideKey, true);
    record().SaveState();
    game::LabelDemandStruct pink = Demand(game::LabelDemandStruct::TargetType::Cloth, c.type, {"Pink"}, {});
    pink.BestFitCloth = c.item;
    game::DressageCompetiitonSaveData week = Tournament();
    week.set_CurCompetitionData({Competition(500, 0, 3, "Spring", {pink}), Competition(800, 1, 5, "Royal"),
                                 Competition(0, 10, 10, "Moon")});
    save().SaveState();
    StartScene(3.0f);
    TapAt(SelectControl(0), 1.0f);
    game::DressageDUControl* step = game::DressageDUControl::Instance();
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->InStep);
    EXPECT_FALSE(step->isAllFit);
    game::DressUIControl& panel = *step->UIControl();

    if (c.horse) {
        TapAt(step->horseTable->gameObject(), 0.5f);
        ASSERT_EQ(step->CurrentRoleType, game::RoleType::Horse_0);
    }
    game::DressCategoryBtn* category = Category(panel, c.type);
    ASSERT_NE(category, nullptr);
    if (!category->isSelected()) {
        TapAt(category->gameObject(), 1.0f);
    }
    ASSERT_TRUE(category->isSelected());
    StepSeconds(1.0f);
    TapAt(Item(panel, c.item) != nullptr ? Item(panel, c.item)->gameObject() : nullptr, 0.5f);
    game::GameRoleControl* wearer = (c.horse ? step->horseControl : step->girlControl).get();
    ASSERT_NE(wearer->GetDressedCloth(c.type), nullptr);
    EXPECT_EQ(wearer->GetDressedCloth(c.type)->id, c.item);
    EXPECT_TRUE(step->isAllFit);

    ClearLog();
    TapAt(step->_completeButton->gameObject(), 0.7f);
    auto* pay = engine::Object::FindObjectOfType<game::DressNeedPayPopup>();
    ASSERT_NE(pay, nullptr) << "the piece worn on trial is paid before the duel";
    TapAt(game::ScreenTouch::Find(pay->transform(), "Body/BuyBtn"), 3.0f);
    ExpectLogContains("EnterScene is Dressage_Competition");
    EXPECT_EQ(Reloaded().coinNum, c.coinsAfter);
    EXPECT_EQ(Reloaded().diamond, c.gemsAfter);
    auto dress = binder().GetInstance<game::GameDressStateModel>();
    EXPECT_TRUE(dress->IsItemPurchased(c.item));
}

INSTANTIATE_TEST_SUITE_P(
    Wardrobe, DressageWardrobeTapTest,
    ::testing::Values(WardrobeCase{"ARiderTopPaidInCoins", false, game::ClothesType::Tops, "tap_top_pink", 350, 20},
                      WardrobeCase{"AHorseSaddlePaidInGems", true, game::ClothesType::Saddle, "tap_saddle_pink", 500,
                                   15}),
    [](const ::testing::TestParamInfo<WardrobeCase>& info) { return std::string(info.param.name); });

} // namespace dressagetaptest
