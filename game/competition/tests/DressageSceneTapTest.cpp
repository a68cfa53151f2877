// The dressage scene played by a finger: a tap at the centre of a card's select control, where the
// card shows once the choice screen has raised it, enters that card (its entry paid and stored, the
// dress-up step open); a tap at the centre of the step's complete button, with the card's demands
// met, leaves for the duel.
#include "game/competition/CompetitionDemandElement.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ScreenTouch.h"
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

class DressageSceneTapTest : public dressagetest::DressageSceneWorldTest,
                             public ::testing::WithParamInterface<CardTapCase> {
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

} // namespace dressagetaptest
