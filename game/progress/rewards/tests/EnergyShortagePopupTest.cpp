// The energy shortage popup: the price of the missing energy, one purchase that keeps what was paid
// for, the spender's answer, the close event and the one-time notification registration.
#include "analytics/MirraFlurry.h"
#include "platform/messaging/DDNAPushAdapter.h"
#include "platform/messaging/DDNAPushManager.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/rewards/ComEnergyNotEnoughPopupView.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/sdk/DevicePermissionsSdk.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/data/MirraSignals.h"

#include <gtest/gtest.h>

namespace progresstest {

// Adds the gem and energy bars to the goods world and collects the names of the analytics events
// sent, without their parameters, so tests can count how often each was sent.
class EnergyShortagePopupTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StartGoods();
        auto* hud = engine::GameObject::Create("Hud");
        gemBar_ = engine::GameObject::Create("GemBar", hud->transform())->AddComponent<game::UiDiamondControl>();
        energyBar_ = engine::GameObject::Create("EnergyBar", hud->transform())->AddComponent<game::UiEnergyControl>();
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters&) { events_.push_back(name); });
        StepFrames(1);
    }
    // The listener captures this fixture, so it is removed before the fixture goes away. Otherwise
    // a later event would write into a destroyed list.
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        GoodsWorldTest::TearDown();
    }
    // Saves after setting, because the tests read the result back from the stored record through
    // Reloaded.
    void SetWallet(int energy, int gems) {
        record().set_energy(energy);
        record().set_diamond(gems);
        record().SaveState();
    }
    // Opens the popup and lets its entrance play.
    game::ComEnergyNotEnoughPopupView* Open(int need, std::function<void(int)> result) {
        // One frame starts the popup, then the entrance plays out with 0.1 s to spare, so that
        // tests press buttons on a popup that has finished showing. The result function may be
        // null.
        auto* popup = game::ComEnergyNotEnoughPopupView::Show(need, std::move(result), game::PrePopHideType::HideAll);
        EXPECT_NE(popup, nullptr);
        StepFrames(1);
        if (popup != nullptr) {
            StepSeconds(popup->maxAnimTime + 0.1f);
        }
        return popup;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events_.begin(), events_.end(), name)); }

    game::UiDiamondControl* gemBar_ = nullptr;
    game::UiEnergyControl* energyBar_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(EnergyShortagePopupTest, ItOffersTheMissingEnergyAtTheDesignRate) {
    // Two energy per gem; a part gem is taken up, and any shortage costs at least one.
    struct Case {
        int need, energy, gems;
        int offset, price;
        std::string colour;
    };
    for (const Case& c : {Case{5, 2, 10, 3, 2, "FFFFFF"}, Case{3, 2, 10, 1, 1, "FFFFFF"},
                          Case{40, 0, 5, 40, 20, "FF0000"}}) {
        SetWallet(c.energy, c.gems);
        auto* popup = Open(c.need, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->offsetEnergy, c.offset) << c.need;
        EXPECT_EQ(popup->needDiamond, c.price) << c.need;
        EXPECT_EQ(popup->costDiamondText->text(),
                  game::ComEnergyNotEnoughPopupView::PriceText(c.price, c.gems, "txt_com_buy"));
        EXPECT_NE(popup->costDiamondText->text().find("<color=#" + c.colour + ">"), std::string::npos);
        // Each case needs its own popup, so the last one is closed and given a second to leave
        // before the wallet is changed.
        CloseAllPopups();
        StepSeconds(1.0f);
    }
}

// The shortage is 40 - 28 = 12 energy, which costs 6 gems, so 50 gems become 44. Paying twice
// would leave 38, and cutting the energy at the maximum would leave 30.
TEST_F(EnergyShortagePopupTest, BuyingPaysOnceKeepsEnergyAboveTheMaximumAndAnswersTheSpender) {
    record().energyMax = 30;
    SetWallet(28, 50);
    std::vector<int> answers;
    auto* popup = Open(40, [&answers](int r) { answers.push_back(r); });
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->needDiamond, 6);
    popup->ClickChildBtn("BuyBtn");
    popup->ClickChildBtn("BuyBtn"); // a second press while it closes buys nothing
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().energy, 40) << "the bought energy is kept above the maximum of 30";
    EXPECT_EQ(Reloaded().diamond, 44) << "paid once";
    // The spender hears 1 for a purchase, and hears it once despite the second press.
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_EQ(Count("transaction"), 1);
    EXPECT_EQ(Count("shopClicked"), 1) << "the spender's answer replaces the close event";
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0);
}

// The price for 20 energy is 10 gems and only 3 are there. The buy press must neither charge nor
// answer the spender; the answer 0 comes when the player closes the popup.
TEST_F(EnergyShortagePopupTest, ClosingOrBeingShortChargesNothing) {
    SetWallet(0, 3);
    std::vector<int> answers;
    auto* popup = Open(20, [&answers](int r) { answers.push_back(r); });
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->needDiamond, 10);
    popup->ClickChildBtn("BuyBtn");
    StepFrames(2);
    EXPECT_FALSE(popup->isClosed()) << "short of gems the popup waits";
    EXPECT_TRUE(answers.empty());
    popup->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_EQ(Reloaded().diamond, 3);
    EXPECT_EQ(Reloaded().energy, 0);
    EXPECT_EQ(Count("transaction"), 0);
    EXPECT_EQ(Count("shopClicked"), 2) << "the buy press and the close";
}

// With no result function there is no spender to answer, so a purchase is followed by the close
// event, which the test with a spender does not see. The same purchase also triggers the push
// registration.
TEST_F(EnergyShortagePopupTest, ThePlainCheckSendsTheCloseEventAfterABuyAndNotificationsRegisterOnce) {
    SetWallet(0, 20);
    // Registering for push needs the game's push adapter.
    platform::DDNAPushManager::Instance()->set_Adapter(platform::DDNAPushAdapter::Instance());
    const auto& requests = sdk::NativeSdk::Current().Calls();
    // Calls may have been made before this test acts, so the checks compare with this count. The
    // list itself is held by reference and grows with later calls.
    const auto before = std::count(requests.begin(), requests.end(), "DDNAPushManager.RegisterForPush");
    auto* popup = Open(4, nullptr);
    ASSERT_NE(popup, nullptr);
    popup->ClickChildBtn("BuyBtn");
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().energy, 4);
    EXPECT_EQ(Count("shopClicked"), 2) << "the buy press and the close event";
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "DDNAPushManager.RegisterForPush"), before + 1);
    // The saved key marks the registration as done, which is why the second popup below adds no
    // further call.
    EXPECT_TRUE(Reloaded().boolKeyValueDic.count("NotificationsKey") > 0);

    ASSERT_NE(Open(30, nullptr), nullptr);
    CloseAllPopups();
    StepSeconds(1.0f);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "DDNAPushManager.RegisterForPush"), before + 1)
        << "once per record";
}

// Covers gems arriving while the popup is open. The price of 5 is red with 1 gem and white with 9,
// and the purchase then leaves 4.
TEST_F(EnergyShortagePopupTest, AGemPurchaseElsewhereRecoloursThePriceAndTheBuyThenGoesThrough) {
    SetWallet(0, 1);
    auto* popup = Open(10, nullptr);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->needDiamond, 5);
    EXPECT_NE(popup->costDiamondText->text().find("FF0000"), std::string::npos);
    popup->ClickChildBtn("BuyBtn");
    EXPECT_FALSE(popup->isClosed());
    record().set_diamond(9);
    record().SaveState();
    // The new gem count reaches the popup through this signal. No frame is stepped before the
    // colour is checked, so the text has to change during the dispatch itself.
    studio::MirraSignals::updatePriceSignal().Dispatch();
    EXPECT_NE(popup->costDiamondText->text().find("FFFFFF"), std::string::npos);
    popup->ClickChildBtn("BuyBtn");
    StepSeconds(1.0f);
    EXPECT_EQ(Reloaded().diamond, 4);
    EXPECT_EQ(Reloaded().energy, 10);
}

} // namespace progresstest
