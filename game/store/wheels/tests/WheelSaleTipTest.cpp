// The wheels' sale tip: its purchase button leads to the wheel of the current cycle (never the
// store), and its light goes with the other hidden parts when it closes.

#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/WheelPremiumSalePopup.h"
#include "game/store/wheels/tests/WheelTestSupport.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class WheelSaleTipTest : public wheeltest::WheelWorldTest {
protected:
    void SetUp() override {
        WheelWorldTest::SetUp();
        record().set_IsCanShowSpinWheel(true);
        record().set_IsFirstOPenSpinWheel(false);
        StepFrames(1);
    }
    // Looks the popup up by its name in the list of open popups.
    bool WheelSaleOpen(const std::string& name) {
        const auto open = OpenPopups();
        return std::find(open.begin(), open.end(), name) != open.end();
    }
};

// Each case pairs a wheel state with the time left to the next daily spin: states 2 and 1 are
// tried with 600 seconds to go, state 0 with the time one second past.
TEST_F(WheelSaleTipTest, ThePurchaseButtonOpensTheWheelOfTheCycle) {
    struct Case {
        int state;
        double spanSeconds; // next daily spin minus now
        const char* wheel;  // "" when none fits
    };
    const std::vector<Case> cases = {
        {2, 600.0, "NoneWheelPopup"},
        {1, 600.0, "PremiumWheelPopup"},
        {0, -1.0, "SpinWheelPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wheel);
        // The template is scoped to one pass of the loop. It builds the popup in code and gives it
        // a child object as its light, which the test needs to watch.
        hftest::ScopedTemplate tip("WheelPremiumSalePopup", [] {
            auto* root = engine::GameObject::Create("WheelPremiumSalePopup");
            auto* popup = root->AddComponent<game::WheelPremiumSalePopup>();
            popup->m_ParticlelLight = engine::Ref<engine::GameObject>(engine::GameObject::Create("Light", root->transform()));
            return root;
        });
        record().set_SpinWheelState(c.state);
        record().set_SpinPremiumCount(c.state == 1 ? 2 : 0);
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(c.spanSeconds));
        auto* popup = dynamic_cast<game::WheelPremiumSalePopup*>(
            game::ComPopupManager::Instance()->ShowPopupWithBase("WheelPremiumSalePopup", game::PrePopHideType::HideAll));
        ASSERT_NE(popup, nullptr);
        // The raw pointer cannot tell that the popup is gone; this reference turns false once it
        // is destroyed, which the wait below relies on.
        engine::Ref<game::WheelPremiumSalePopup> ref(popup);
        engine::Ref<engine::GameObject> light = popup->m_ParticlelLight;
        StepSeconds(1.0f);
        // Cleared just before the click, so the count of exactly one covers this click alone.
        ClearLog();
        popup->ClickChildBtn("purchaseBtn");
        // No frame is stepped after the click, so the light has to go off at once and not at the
        // end of the closing.
        EXPECT_FALSE(light->activeSelf()) << "the light goes with the popup";
        EXPECT_TRUE(StepUntil([&] { return !ref; }, 5.0f));
        // The wheels come from level packs this world does not have: the attempt names the wheel.
        EXPECT_EQ(CountLog(std::string("the wheel [") + c.wheel + "] is not loaded"), 1);
        EXPECT_FALSE(WheelSaleOpen("GameStorePopup")) << "the wheel tip never opens the store";
    }
}

// State 0 fits the daily wheel only once its time has come. With 600 seconds still to go,
// ShowWheelPopup opens nothing and logs the state instead.
TEST_F(WheelSaleTipTest, NoWheelOpensWhenStateAndTimeDisagree) {
    record().set_SpinWheelState(0);
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(600));
    ClearLog();
    game::WheelPremiumSalePopup::ShowWheelPopup();
    EXPECT_EQ(CountLog("is not loaded"), 0);
    ExpectLogContains("no wheel fits state 0");
}

} // namespace
