// The wheel popups on the popup stack: the spin runs on game time, the prize shows on its bar
// (whose saved value the wheel set already), the daily wheel closes after its prize and hands over
// to the premium wheel; a premium wheel with spins left stays ready.

#include "game/core/GameRecordStateModel.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/store/wheels/GameBuyPremiumWheelSignal.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "game/store/wheels/GameSpinWheelPopupControl.h"
#include "game/store/wheels/tests/WheelTestSupport.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class WheelPopupFlowTest : public wheeltest::WheelWorldTest {
protected:
    void SetUp() override {
        WheelWorldTest::SetUp();
        record().set_IsCanShowSpinWheel(true);
        record().set_IsFirstOPenSpinWheel(false);
        record().set_SpinWheelState(0);
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(-1));
        auto* hud = engine::GameObject::Create("Hud");
        coin_ = hud->AddComponent<game::UiCoinControl>();
        gem_ = hud->AddComponent<game::UiDiamondControl>();
        StepFrames(1);
    }
    bool WheelFlowOpen(const std::string& name) {
        const auto open = OpenPopups();
        return std::find(open.begin(), open.end(), name) != open.end();
    }
    game::UiCoinControl* coin_ = nullptr;
    game::UiDiamondControl* gem_ = nullptr;
};

TEST_F(WheelPopupFlowTest, TheDailyPrizeCountsUpOnItsBarThenTheWheelClosesAndOffersThePremiumWheel) {
    hftest::ScopedTemplate daily("SpinWheelPopup", [] {
        auto* root = engine::GameObject::Create("SpinWheelPopup");
        root->AddComponent<game::GameSpinWheelPopupControl>();
        return root;
    });
    const int coins = record().coinNum();
    auto* wheel = dynamic_cast<game::GameSpinWheelPopupControl*>(
        game::ComPopupManager::Instance()->ShowPopupWithBase("SpinWheelPopup", game::PrePopHideType::HideAll));
    ASSERT_NE(wheel, nullptr);
    StepSeconds(1.0f);
    wheel->OnWheelButtonClick();
    EXPECT_EQ(Reloaded().coinNum, coins + 150);
    EXPECT_EQ(coin_->shownValue(), coins); // the bar counts when the prize reaches it

    wheel->OnWheelButtonClick(); // pressed again during the spin: nothing
    EXPECT_TRUE(StepUntil([&] { return WheelFlowOpen("SpinWheelRewardPopup"); }, 20.0f));
    EXPECT_FALSE(wheel->spinning);
    EXPECT_TRUE(StepUntil([&] { return coin_->shownValue() == coins + 150; }, 5.0f));
    EXPECT_TRUE(StepUntil([&] { return !WheelFlowOpen("SpinWheelPopup"); }, 10.0f));
    EXPECT_EQ(Reloaded().coinNum, coins + 150);
    EXPECT_FALSE(Reloaded().isAutoOpenPremiumSPin);
    // The premium wheel follows from its level pack, which this world does not have.
    EXPECT_GE(CountLog("the wheel [PremiumWheelPopup] is not loaded"), 1);
}

TEST_F(WheelPopupFlowTest, ClosingDuringTheSpinShowsThePrizeAtOnce) {
    hftest::ScopedTemplate daily("SpinWheelPopup", [] {
        auto* root = engine::GameObject::Create("SpinWheelPopup");
        root->AddComponent<game::GameSpinWheelPopupControl>();
        return root;
    });
    auto* wheel = dynamic_cast<game::GameSpinWheelPopupControl*>(
        game::ComPopupManager::Instance()->ShowPopupWithBase("SpinWheelPopup", game::PrePopHideType::HideAll));
    ASSERT_NE(wheel, nullptr);
    StepSeconds(1.0f);
    wheel->OnWheelButtonClick();
    StepSeconds(2.0f);
    wheel->CloseBtnClick();
    EXPECT_TRUE(StepUntil([&] { return WheelFlowOpen("SpinWheelRewardPopup"); }, 1.0f));
}

TEST_F(WheelPopupFlowTest, APremiumWheelWithSpinsLeftIsReadyAgainAfterItsPrize) {
    binder().Bind<game::GameBuyPremiumWheelSignal>().ToSingleton();
    hftest::ScopedTemplate premium("PremiumWheelPopup", [] {
        auto* root = engine::GameObject::Create("PremiumWheelPopup");
        root->AddComponent<game::GamePremiumWheelPopup>();
        return root;
    });
    record().set_SpinWheelState(1);
    record().set_SpinPremiumCount(2);
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(24 * 3600));
    auto* wheel = dynamic_cast<game::GamePremiumWheelPopup*>(
        game::ComPopupManager::Instance()->ShowPopupWithBase("PremiumWheelPopup", game::PrePopHideType::HideAll));
    ASSERT_NE(wheel, nullptr);
    StepSeconds(1.0f);
    // A roll kept for a purchase the store completes: the command grants, then the signal spins.
    wheel->OnWheelButtonClick();
    wheel->isPurches = true;
    const int gems = record().diamond();
    game::GamePremiumWheelPopup::CompletePaidSpin(record());
    binder().GetInstance<game::GameBuyPremiumWheelSignal>()->Dispatch();
    EXPECT_TRUE(wheel->spinning);
    EXPECT_EQ(Reloaded().diamond, gems + 40);
    EXPECT_EQ(Reloaded().spinPremiumCount, 1);
    EXPECT_TRUE(StepUntil([&] { return gem_->shownValue() == gems + 40; }, 25.0f));
    EXPECT_TRUE(StepUntil([&] { return !WheelFlowOpen("SpinWheelRewardPopup"); }, 5.0f));
    StepSeconds(3.0f);
    EXPECT_TRUE(WheelFlowOpen("PremiumWheelPopup"));
    EXPECT_TRUE(wheel->isCanClickSpin);
    EXPECT_FALSE(wheel->isPurches);
}

} // namespace
