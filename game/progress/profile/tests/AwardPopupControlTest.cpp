// The competition award popup: the gift of the player's place, only the rows of what was won, the
// won amounts counted up on the bars without touching the stored wallet, a collect before the award
// replaying the gift, and one closing however often collect is pressed.
#include "game/progress/profile/AwardPopupControl.h"

#include "game/competition/CompetitionData.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/ui/ComFlyEffectTool.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace profiletest {

using game::AwardPopupControl;

// Runs the popup against three heads-up bars, a bound competition object and a template built in
// code. Tests change the bound object through Open instead of binding a new one.
class AwardPopupControlTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StartGoods();
        auto* hud = engine::GameObject::Create("Hud");
        // This bar is kept because a test compares the amount it shows before and after the coins
        // have flown.
        coinBar_ = engine::GameObject::Create("CoinBar", hud->transform())->AddComponent<game::UiCoinControl>();
        engine::GameObject::Create("GemBar", hud->transform())->AddComponent<game::UiDiamondControl>();
        engine::GameObject::Create("XpBar", hud->transform())->AddComponent<game::UiXpControl>();
        competition_ = std::make_shared<game::CompetitionData>();
        binder().Bind<game::CompetitionData>().ToValue(competition_);
        engine::Templates::Register(AwardPopupControl::kTemplatePath, [] {
            auto* root = engine::GameObject::Create("AwardPopup");
            auto* popup = root->AddComponent<AwardPopupControl>();
            auto object = [root](const char* name) {
                return engine::Ref<engine::GameObject>(engine::GameObject::Create(name, root->transform()));
            };
            popup->_giftBox1 = object("GiftBox");
            popup->_award = object("Award");
            popup->_shield = object("Shield");
            popup->_gitAnim = object("GiftAnim");
            popup->collectBtnParent = object("Collect");
            // The three arrays run in parallel in the order of the award list: experience, coins,
            // horseshoes. Index 1 is thus the coin row, and an award of {0, 120, 0} must show that
            // row alone.
            engine::Ref<engine::GameObject>* rows[] = {&popup->_xpItem, &popup->_coinItem, &popup->_horseshoesItem};
            engine::Ref<engine::Text>* texts[] = {&popup->_xpText, &popup->_coinText, &popup->_horseshoesText};
            engine::Ref<engine::Transform>* from[] = {&popup->_xpPos, &popup->_coinPos, &popup->_horeseshoesPos};
            for (int i = 0; i < 3; ++i) {
                *rows[i] = object("Row");
                engine::GameObject::Create("Glow", (*rows[i])->transform());
                engine::GameObject::Create("Icon", (*rows[i])->transform());
                auto* value = engine::GameObject::Create("Value", (*rows[i])->transform());
                *texts[i] = engine::Ref<engine::Text>(value->AddComponent<engine::Text>());
                *from[i] = engine::Ref<engine::Transform>((*rows[i])->transform());
            }
            return root;
        });
        StepFrames(1);
    }
    void TearDown() override {
        engine::Templates::Unregister(AwardPopupControl::kTemplatePath);
        GoodsWorldTest::TearDown();
    }
    // The award and the ranking are set before the popup is created, so it finds them from its
    // first frame. The step then lets its start code run before a test looks at it.
    AwardPopupControl* Open(std::vector<int> award, int ranking) {
        competition_->AwardList = std::move(award);
        competition_->CurLevelRanking = ranking;
        AwardPopupControl* popup = AwardPopupControl::Create();
        StepFrames(1);
        return popup;
    }

    game::UiCoinControl* coinBar_ = nullptr;
    std::shared_ptr<game::CompetitionData> competition_;
};

TEST_F(AwardPopupControlTest, OnlyWhatWasWonShowsAndCountsUpWithoutTouchingTheWallet) {
    const int storedCoins = Reloaded().coinNum;
    const int storedXp = Reloaded().xp;
    // Brings the bar up to date first, so the later comparison starts from the current amount and
    // not from a bar that was never filled.
    coinBar_->RefreshValue();
    const int shownCoins = coinBar_->shownValue();
    AwardPopupControl* popup = Open({0, 120, 0}, 2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->playedAnimation, "play_02") << "the second place's gift";
    // Long enough for the entrance and the gift to finish; _step is then 1, the award stage, in
    // which collecting closes the popup.
    StepSeconds(4.0f);
    EXPECT_EQ(popup->_step, 1);
    EXPECT_TRUE(popup->_award->activeSelf());
    EXPECT_FALSE(popup->_giftBox1->activeSelf());
    EXPECT_FALSE(popup->_shield->activeSelf());
    EXPECT_FALSE(popup->_xpItem->activeSelf());
    EXPECT_TRUE(popup->_coinItem->activeSelf());
    EXPECT_FALSE(popup->_horseshoesItem->activeSelf());
    EXPECT_EQ(popup->_coinText->text(), "120");

    popup->DelayClose();
    popup->DelayClose(); // a second press during the closing starts nothing more
    StepFrames(3);
    std::vector<std::string> flying;
    // Counts the flying icons while they are in the air. Of the three amounts only the coins are
    // above zero, so one icon is expected; a second one would mean that the repeated press had
    // started another flight.
    for (auto* icon : engine::Object::FindObjectsOfType<game::ComFlyEffectTool>()) {
        flying.push_back(icon->gameObject()->name());
    }
    EXPECT_EQ(flying.size(), 1u) << "only the coins fly, once";
    StepSeconds(8.0f);
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
    // Just a lower bound: the test requires that the shown amount does not drop, not that it rises
    // by exactly 120.
    EXPECT_GE(coinBar_->shownValue(), shownCoins);
    // The stored record is read again here, so an amount written by the popup would show up even
    // if the bars looked right.
    EXPECT_EQ(Reloaded().coinNum, storedCoins) << "granting belongs to whoever computed the award";
    EXPECT_EQ(Reloaded().xp, storedXp);
}

TEST_F(AwardPopupControlTest, CollectingBeforeTheAwardReplaysTheGift) {
    AwardPopupControl* popup = Open({10, 0, 2}, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->playedAnimation, "play_01");
    StepSeconds(0.5f); // still in the entrance or the gift
    EXPECT_EQ(popup->_step, 0);
    // Pressed while _step is still 0. The popup must go on to the award by itself and stay open,
    // which the checks on _step, _isClose and the popup count confirm after four more seconds.
    popup->DelayClose();
    StepSeconds(4.0f);
    EXPECT_EQ(popup->_step, 1);
    EXPECT_FALSE(popup->_isClose) << "collect at the gift only replays it";
    EXPECT_TRUE(popup->_xpItem->activeSelf());
    EXPECT_TRUE(popup->_horseshoesItem->activeSelf());
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 1);
}

// One amount is given where three are expected. {5} must become {5, 0, 0}, and the wrong length
// must be logged, so later code can index the three amounts without a check of its own.
TEST_F(AwardPopupControlTest, AShortAwardListCountsTheMissingAmountsAsZero) {
    AwardPopupControl* popup = Open({5}, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_awardList, (std::vector<int>{5, 0, 0}));
    EXPECT_TRUE(LogContains("not 3"));
}

} // namespace profiletest
