// The store's reward presentation: the reward popup's "+N" and icon, taps ignored for its first
// 0.8 s, and the flight that makes the gem bar count up only when it lands.
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/tests/HudTestSupport.h"
#include "game/store/popup/GameStorePopup.h"
#include "game/store/popup/StoreRewardCurve.h"
#include "game/store/popup/StoreRewardPopupView.h"

#include <gtest/gtest.h>

namespace storerewardtest {
namespace {

// Puts a gem counter on an object of its own over a saved wallet of 100 gems, so a test can
// compare what the bar shows with what the record holds.
class StoreRewardPresentationTest : public hudtest::HudWorldTest {
protected:
    // The base comes first because it provides the record. The wallet is written before the
    // counter exists, so the counter starts from 100, and the two frames let it come up before a
    // test reads it.
    void SetUp() override {
        HudWorldTest::SetUp();
        record().set_diamond(100);
        record().SaveState();
        hud_ = engine::GameObject::Create("Hud");
        gems_ = hud_->AddComponent<game::UiDiamondControl>();
        StepFrames(2);
    }
    // Reverse order of SetUp: the HUD object goes first and gets a frame to be removed while the
    // base's world still stands.
    void TearDown() override {
        engine::Object::Destroy(hud_);
        StepFrames(1);
        HudWorldTest::TearDown();
    }
    // The purchase granted first: the record holds the gems, the bar still shows the old value.
    void Grant(int gems) {
        record().set_diamond(record().diamond() + gems);
        record().SaveState();
    }
    engine::GameObject* hud_ = nullptr;
    game::UiDiamondControl* gems_ = nullptr;
};

// The popup's clock runs in steps: the tap at about 0.5 s is ignored, the one at about 1 s is
// accepted, a second later the reward is still flying, and three more seconds let it land. The
// record already holds 700 all that time, while the bar must stay at 100 until the landing.
TEST_F(StoreRewardPresentationTest, TheGemBarCountsUpOnlyWhenTheRewardLandsAfterAnAcceptedTap) {
    auto* store = game::GameStorePopup::Create(game::StoreOpenType::Diamonds);
    ASSERT_NE(store, nullptr);
    StepFrames(1);
    const int shownBefore = gems_->shownValue();
    Grant(600);
    auto* view = game::StoreRewardPopupView::Create();
    ASSERT_NE(view, nullptr);
    // The rank is counted from 0 and the icon from 1, so rank 1 shows "Gems02".
    view->StoreRewardPopInit(store, game::StoreRewardType::Diamond, 1, 600);
    EXPECT_EQ(view->RewardCountText, "+600");
    EXPECT_EQ(view->rewardImg, "Gems02");

    StepSeconds(0.5f, 0.1f);
    view->CloseStorePopup();
    StepFrames(2);
    ASSERT_NE(game::StoreRewardPopupView::Create(), nullptr) << "another may open; the first is still there";
    EXPECT_FALSE(view->isClosed()) << "a tap before 0.8 s is not accepted";
    EXPECT_EQ(gems_->shownValue(), shownBefore);

    StepSeconds(0.5f, 0.1f);
    view->CloseStorePopup();
    StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(gems_->shownValue(), shownBefore) << "the reward is still in the air";
    StepSeconds(3.0f, 0.1f);
    EXPECT_EQ(gems_->shownValue(), shownBefore + 600);
    EXPECT_EQ(gems_->shownValue(), record().diamond());
}

TEST_F(StoreRewardPresentationTest, TheFlightGoesToItsTypesCounterAndReportsItsTypeAtTheEnd) {
    struct Case {
        game::StoreRewardType type;
        float x, y;
    };
    // The value 7 has no counter to fly to. Its flight ends at the origin but must still report
    // its type, so a caller waiting for the end is not left hanging.
    const Case cases[] = {{game::StoreRewardType::Diamond, 274, 321},
                          {game::StoreRewardType::energy, -187, 321},
                          {game::StoreRewardType::Coin, 52, 321},
                          {static_cast<game::StoreRewardType>(7), 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* curve = engine::GameObject::Create("Flyer")->AddComponent<game::StoreRewardCurve>();
        // Starts empty, so a flight that never reports differs from one that reports the wrong
        // type. The callback holds a reference to this local, and the flight therefore has to end
        // within this pass of the loop.
        std::optional<game::StoreRewardType> landed;
        curve->onFlyEnd = [&landed](game::StoreRewardType type, int) { landed = type; };
        curve->Init(c.type, 500);
        EXPECT_EQ(curve->CountText, "+500");
        EXPECT_TRUE(curve->imgShown);
        StepSeconds(3.0f, 0.1f);
        ASSERT_TRUE(landed.has_value());
        EXPECT_EQ(*landed, c.type);
        EXPECT_FALSE(curve->imgShown);
        EXPECT_FLOAT_EQ(curve->transform()->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(curve->transform()->localPosition().y, c.y);
        engine::Object::Destroy(curve->gameObject());
    }
    // Here the number is the icon's own, counted from 1 and written with two digits. None has no
    // icon family and gives an empty name.
    EXPECT_EQ(game::StoreRewardPopupView::GetIconPath(game::StoreRewardType::Coin, 3), "Coins03");
    EXPECT_EQ(game::StoreRewardPopupView::GetLoadName(game::StoreRewardType::None), "");
}

} // namespace
} // namespace storerewardtest
