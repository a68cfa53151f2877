// The building panel's actions: rushes with gems (the cleaning centre's free first build and its
// tutorial hand, one press rushing one timer), video skips, the truck's stop sign and collected
// delivery, and entering a building's scene.
#include "analytics/MirraFlurry.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "game/map/GameCarSendPopup.h"
#include "game/map/tests/BuildingPanelSupport.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"

namespace maptest {

// Runs the panel's button handlers on buildings placed by BuildingPanelWorld and records the name
// of every analytics event sent meanwhile, so that a test can count tutorial steps and popup
// reports. Results are checked twice where it matters: in the live building state and in the
// record read back by Reloaded().
class BuildingActionsTest : public BuildingPanelWorld {
protected:
    void SetUp() override {
        BuildingPanelWorld::SetUp();
        // The listener is set class-wide and captures this fixture, so TearDown has to clear it
        // before the fixture is gone.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters&) {
                events_.push_back(name);
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        BuildingPanelWorld::TearDown();
    }
    // Counts from the start of the test, not since the last call: the tutorial test sees 1 after
    // the hand appears and 2 after the rush.
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events_.begin(), events_.end(), name));
    }

    std::vector<std::string> events_;
};

TEST_F(BuildingActionsTest, TheCleaningCentresFirstRushIsFreeEndsTheBuildAndTheTutorialForGood) {
    record().set_diamond(3);
    // Level 0 with a running upgrade is the first build. The 3 gems are there to show that the
    // rush leaves them alone.
    auto* centre = Building(game::BuildingType::CleaningCenter, 0, Status::Idle, Status::Progress);
    centre->ShowUiInfo();
    ASSERT_TRUE(centre->handTipUi) << "the rush tutorial's hand";
    EXPECT_EQ(Count("tutorialStep"), 1);
    centre->ClickChildBtn("speedBtn");
    StepFrames(1);
    EXPECT_EQ(Reloaded().diamond, 3) << "the first build costs nothing";
    const game::BuildingStateStruct* state = centre->buildingState();
    EXPECT_EQ(state->Level, 1);
    EXPECT_EQ(state->UpgradeState.State, Status::Finish);
    EXPECT_FALSE(centre->handTipUi);
    // The flag in the record is what makes the tutorial's end last beyond this panel.
    EXPECT_TRUE(record().GetBool(game::MainSceneBuildingUiInfo::fixWashSpeedTip));
    EXPECT_EQ(Count("tutorialStep"), 2);
    EXPECT_EQ(Count("popUp"), 0) << "the rushed bar's hiding reports no close";
}

TEST_F(BuildingActionsTest, ARushEndsTheUpgradeOnlyAndTheWorkKeepsItsOwnRush) {
    record().set_diamond(100);
    auto* silo = Building(game::BuildingType::Silo, 2, Status::Progress, Status::Progress);
    silo->ShowUiInfo();
    // The price is read before the press, because the upgrade it belongs to is over afterwards.
    const int price = silo->upgradeRushCostValue();
    ASSERT_GT(price, 0);
    silo->ClickChildBtn("speedBtn");
    StepFrames(1);
    const game::BuildingStateStruct* state = silo->buildingState();
    EXPECT_EQ(state->Level, 3);
    EXPECT_EQ(state->NormalState.State, Status::Progress) << "the work timer still runs";
    EXPECT_EQ(Reloaded().diamond, 100 - price);
    // The same button now meets only the work timer. The first press took the upgrade from level 2
    // to 3 and left the work in Progress; this one ends the work.
    silo->ClickChildBtn("speedBtn");
    StepFrames(1);
    EXPECT_NE(silo->buildingState()->NormalState.State, Status::Progress);
}

TEST_F(BuildingActionsTest, TooFewGemsChangeNothing) {
    record().set_diamond(0);
    // Stores the 0 gems before the press, so that the reloaded value at the end does not depend on
    // the refused rush saving anything.
    record().SaveState();
    auto* silo = Building(game::BuildingType::Silo, 2, Status::Idle, Status::Progress);
    silo->ClickChildBtn("speedBtn");
    StepFrames(1);
    EXPECT_EQ(silo->buildingState()->UpgradeState.State, Status::Progress);
    EXPECT_EQ(silo->buildingState()->Level, 2);
    EXPECT_EQ(Reloaded().diamond, 0);
}

TEST_F(BuildingActionsTest, AVideoSkipLongerThanTheTimeLeftEndsItAtTheNextCheck) {
    // The skip is worth 30 minutes, more than the 20 minutes set on the timer below, so one video
    // carries the timer past its end.
    game::GameAssetsControl::InitGLD("general", "Truck RV Speed Up Time,minutes\n,30\n", "");
    auto* truck = Building(game::BuildingType::Truck, 1, Status::Progress);
    truck->buildingState()->NormalState.CountDownEndTime = record().nowTime().AddMinutes(20);
    truck->DoWorkSpeedUp(false);
    // The check runs after the failed video too, to show that the 20 minutes were left in place.
    // Speeding up only moves the timer; it is the check that turns Progress into Finish.
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(truck->buildingState()->NormalState.State, Status::Progress)
        << "a failed video changes nothing";
    truck->DoWorkSpeedUp(true);
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(truck->buildingState()->NormalState.State, Status::Finish);
}

TEST_F(BuildingActionsTest, TheStopSignTogglesTheDeliveryBarAndClosesOtherPanels) {
    auto* silo = Building(game::BuildingType::Silo, 2);
    auto* truck = Building(game::BuildingType::Truck, 1, Status::Progress);
    silo->ShowUiInfo();
    // The sign is a class-wide signal and not a button of the truck's panel: the first call closes
    // the silo's panel and shows the truck's bar, the second hides the bar again.
    game::GameBuildingEffectDefine::OnCarStopSignClikc().Invoke();
    EXPECT_FALSE(silo->isShowUi());
    EXPECT_TRUE(truck->workBarNormal->gameObject()->activeSelf());
    game::GameBuildingEffectDefine::OnCarStopSignClikc().Invoke();
    EXPECT_FALSE(truck->workBarNormal->gameObject()->activeSelf());
}

TEST_F(BuildingActionsTest, CollectingTheDeliveryCountsOneRunAndOpensTheTruckGiftBox) {
    auto* truck = Building(game::BuildingType::Truck, 1, Status::Finish);
    // The run count is compared with its value before the press, so the test does not rely on the
    // world starting at 0.
    const int before = record().truckTimes();
    truck->ClickChildBtn("workFinishBtn");
    auto* box = engine::Object::FindObjectOfType<game::ComGiftRewardPopup>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->giftType, game::GiftType::Truck);
    StepFrames(1);
    EXPECT_EQ(Reloaded().truckTimes, before + 1);
    EXPECT_EQ(truck->buildingState()->NormalState.State, Status::Idle);
    // The first press set the work back to Idle, so a repeated press must neither count a second
    // run nor store one.
    truck->ClickChildBtn("workFinishBtn");
    StepFrames(1);
    EXPECT_EQ(Reloaded().truckTimes, before + 1) << "nothing more to collect";
}

TEST_F(BuildingActionsTest, SendingTheTruckStartsItsDelivery) {
    auto* truck = Building(game::BuildingType::Truck, 1);
    truck->ClickChildBtn("enterBtn");
    // Gives the popup time to open before it is looked up.
    StepSeconds(0.5f);
    auto* popup = engine::Object::FindObjectOfType<game::GameCarSendPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnSendButtonClick();
    StepSeconds(1.0f);
    EXPECT_EQ(truck->buildingState()->NormalState.State, Status::Progress);
    // Either sign of a sent truck will do: the panel's _CarSend flag is still set, or the work bar
    // already shows.
    EXPECT_TRUE(truck->_CarSend || truck->workBarNormal->gameObject()->activeSelf());
}

} // namespace maptest

namespace maptest {

TEST_F(BuildingActionsTest, TimersAndRushesFollowTheShiftedGameClock) {
    // The debug clock moves the game's time on; timers, rushes and the manager's checks agree on it.
    record().set_timeOffset(3600);
    record().set_diamond(100);
    record().SaveState();
    auto* silo = Building(game::BuildingType::Silo, 2, Status::Idle, Status::Progress);
    // The end is taken from nowTime(), which includes the offset. An end taken from the device
    // clock would be off by the offset, and the check below could find the timer already over.
    silo->buildingState()->UpgradeState.CountDownEndTime = record().nowTime().AddMinutes(10);
    buildings_->DoCheckBuildingState();
    EXPECT_EQ(silo->buildingState()->UpgradeState.State, Status::Progress) << "ten game minutes are left";
    silo->ShowUiInfo();
    silo->ClickChildBtn("speedBtn");
    StepFrames(1);
    EXPECT_EQ(silo->buildingState()->Level, 3) << "the rush ends the upgrade on the game clock";
}

} // namespace maptest
