// The wheel cycle on the game clock: daily wheel (0), premium wheel (1), none (2), and which wheel
// popup each state and time open; the premium variant of the running festival sales.

#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/GameSpinWheelUIButtonControl.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/store/wheels/tests/WheelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Button = game::GameSpinWheelUIButtonControl;

// One row of the cycle tables. spanSeconds is the time from now to the next daily spin, so zero or
// less means it is due. The sale tip test below reads only state, spanSeconds and popup.
struct WheelCycleCase {
    int state;
    double spanSeconds;
    int premiumSpins;
    int nextState;
    const char* popup;
};

class WheelCycleTest : public wheeltest::WheelWorldTest {};

TEST_F(WheelCycleTest, TheCycleMovesOnWhenItsTimeHasCome) {
    // Once the spin is due, the state becomes 0 whatever it was. Before that, states 1 and 2 stay,
    // while state 0 moves to 1 with premium spins left and to 2 without. So {0, 1.0, 1} ends in
    // state 1 and {0, 1.0, 0} in state 2.
    const WheelCycleCase cases[] = {
        {1, 0.0, 2, 0, "SpinWheelPopup"},   // exactly due: the free spin is back
        {2, 0.0, 0, 0, "SpinWheelPopup"},
        {2, -3600.0, 0, 0, "SpinWheelPopup"},
        {1, 1.0, 2, 1, "PremiumWheelPopup"},
        {2, 1.0, 0, 2, "NoneWheelPopup"},
        {0, 1.0, 1, 1, "PremiumWheelPopup"}, // spun elsewhere: spins left
        {0, 1.0, 0, 2, "NoneWheelPopup"},
        {0, 0.0, 3, 0, "SpinWheelPopup"},
    };
    for (const auto& c : cases) {
        // The rows share one record, so each sets all three inputs again and takes nothing over
        // from the row before.
        record().set_SpinWheelState(c.state);
        record().set_SpinPremiumCount(c.premiumSpins);
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(c.spanSeconds));
        Button::ResetSpinWheelState(record());
        // Reads the record back from storage, which shows that the new state was saved and not
        // just changed in memory.
        const game::GameRecordData stored = Reloaded();
        const int* storedState = stored.intKeyValueDic.get("SpinWheelState");
        // A missing key counts as -1, which matches no expected state and so fails the row.
        EXPECT_EQ(storedState ? *storedState : -1, c.nextState) << "state " << c.state << ", span " << c.spanSeconds;
        EXPECT_EQ(Button::PopupForState(record()), c.popup) << "state " << c.state << ", span " << c.spanSeconds;
    }
}

TEST_F(WheelCycleTest, TheSaleTipOpensNothingWhenStateAndTimeDisagree) {
    // State 1 or 2 once the next spin passed is moved on first by the map; left as it is, it opens nothing.
    const WheelCycleCase cases[] = {
        {0, 60.0, 0, 0, ""},
        {1, -1.0, 0, 1, ""},
        {2, -1.0, 0, 2, ""},
    };
    // ResetSpinWheelState is left out on purpose, so PopupForState sees the mismatch itself. State
    // 0 with 60 seconds to go is one too, as the daily wheel is not due yet.
    for (const auto& c : cases) {
        record().set_SpinWheelState(c.state);
        record().set_NextDailySpinTime(record().nowTime().AddSeconds(c.spanSeconds));
        EXPECT_EQ(Button::PopupForState(record()), c.popup) << "state " << c.state;
    }
}

TEST_F(WheelCycleTest, ThePremiumButtonTurnsIntoTheDailyButtonWhenTheGameClockReachesTheNextSpin) {
    record().set_IsCanShowSpinWheel(true);
    record().set_SpinWheelState(1);
    record().set_SpinPremiumCount(2);
    // The clock is later advanced by these same 3600 seconds, which lands exactly on the due time
    // and tests the boundary.
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(3600));
    auto* root = engine::GameObject::Create("WheelButton");
    auto* daily = engine::GameObject::Create("SpinWheel", root->transform());
    auto* premium = engine::GameObject::Create("PremiumWheel", root->transform());
    auto* none = engine::GameObject::Create("NoneWheel", root->transform());
    auto* button = root->AddComponent<Button>();
    button->spinWheel = daily;
    button->premiumWheel = premium;
    button->noneWheel = none;
    // The button is never called directly here; the frames give it time to refresh by itself.
    StepFrames(10);
    EXPECT_TRUE(premium->activeSelf());
    EXPECT_FALSE(daily->activeSelf());
    wallClock().Advance(base::TimeSpan::FromSeconds(3600));
    StepFrames(10);
    EXPECT_TRUE(daily->activeSelf());
    EXPECT_FALSE(premium->activeSelf());
    EXPECT_FALSE(none->activeSelf());
    EXPECT_EQ(record().SpinWheelState(), 0);
    // The change to the daily wheel also raises the red point and notes today as the checked day.
    EXPECT_TRUE(record().GetBool(Button::kRedPointKey));
    EXPECT_EQ(record().GetString(Button::CheckDayKey), Button::TodayKey(record()));
}

TEST_F(WheelCycleTest, BeforeTheUnlockNothingShowsAndTheMapCheckDoesNothing) {
    record().set_SpinWheelState(1);
    // The spin is ten seconds overdue, so a check that ran would turn state 1 into 0. The state
    // still being 1 at the end shows that it did not.
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(-10));
    auto* root = engine::GameObject::Create("WheelButton");
    auto* daily = engine::GameObject::Create("SpinWheel", root->transform());
    auto* button = root->AddComponent<Button>();
    button->spinWheel = daily;
    // Hidden by hand first, so that the final check would notice the button showing it.
    daily->SetActive(false);
    button->CheckSpinWheeelLogic();
    StepFrames(10);
    EXPECT_FALSE(daily->activeSelf());
    EXPECT_EQ(record().SpinWheelState(), 1);
}

TEST_F(WheelCycleTest, TheFirstMapStartOfARunQueuesTheDailyWheelAndLaterStartsOnlyRaiseTheRedPoint) {
    auto global = studio::MirraGlobalData::Create<game::GameGlobalData>();
    // Bound before the button is created, so that the button and the test share the same global
    // data.
    binder().Bind<game::GameGlobalData>().ToValue(global);
    record().set_IsCanShowSpinWheel(true);
    record().set_SpinWheelState(0);
    record().set_NextDailySpinTime(record().nowTime().AddSeconds(-5));
    // A day other than today, so the check has not yet been done for the current day.
    record().SetData(Button::CheckDayKey, "19990101");
    auto* button = engine::GameObject::Create("WheelButton")->AddComponent<Button>();

    button->CheckSpinWheeelLogic();
    ASSERT_TRUE(global->prepareShowPopups.contains("SpinWheelPopup"));
    EXPECT_EQ(global->prepareShowPopups.get("SpinWheelPopup")->popupName, "SpinWheelPopup");
    // The first start queues the popup in place of the red point, and uses up
    // isFirstShowSpinWheel.
    EXPECT_FALSE(record().GetBool(Button::kRedPointKey));
    EXPECT_FALSE(global->isFirstShowSpinWheel);

    // Emptied so that an entry left by the first call cannot pass for one queued by the second.
    global->prepareShowPopups.clear();
    button->CheckSpinWheeelLogic();
    EXPECT_TRUE(global->prepareShowPopups.empty());
    // The pointer is tested before it is read, so a key that was not stored fails the check
    // instead of crashing.
    EXPECT_TRUE(Reloaded().boolKeyValueDic.get(Button::kRedPointKey) &&
                *Reloaded().boolKeyValueDic.get(Button::kRedPointKey));
    EXPECT_EQ(record().GetString(Button::CheckDayKey), Button::TodayKey(record()));

    // After the daily spin the premium wheel opens by itself at the next map start.
    record().set_SpinWheelState(1);
    record().set_SpinPremiumCount(3);
    // With 20 hours to go and three spins left, state 1 holds, and the auto-open flag lets the
    // premium wheel be queued.
    record().set_NextDailySpinTime(record().nowTime().AddHours(20));
    record().set_IsAutoOpenPremiumSPin(true);
    button->CheckSpinWheeelLogic();
    EXPECT_TRUE(global->prepareShowPopups.contains("PremiumWheelPopup"));
}

// Needs no game world, because the path follows from the three flags alone.
TEST(WheelCyclePopupPath, TheDoubledWheelWinsOverTheGoldWedgeAndTheGoldWedgeOverTheLowPrice) {
    struct Case {
        bool doubled, goldWedge, lowPrice;
        const char* path;
    } cases[] = {
        {false, false, false, "PremiumWheelPopup"},      {true, true, true, "PremiumWheelDoublePopup"},
        {false, true, true, "PremiumWheelGoldWedgePopup"}, {false, false, true, "PremiumWheelLowPricePopup"},
        {true, false, true, "PremiumWheelDoublePopup"},
    };
    for (const auto& c : cases) {
        const std::string path = game::GameWheelDataControl::WheelPopupPathFor(c.doubled, c.goldWedge, c.lowPrice);
        EXPECT_EQ(path, c.path);
        EXPECT_TRUE(game::GameWheelDataControl::IsPopupPath(path));
    }
    // The daily wheel must not count as a premium path: SpinWheelRewardPopup::PopupClose uses this
    // test to decide whether a currency bar stays up.
    EXPECT_FALSE(game::GameWheelDataControl::IsPopupPath("SpinWheelPopup"));
}

} // namespace
