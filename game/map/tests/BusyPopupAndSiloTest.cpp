// The building-busy popup's single report (a speed-up, or a close without one) and the silo's
// capacity with its map gauge.
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/ComBuildingBusyPopup.h"
#include "game/map/SiloView.h"
#include "game/ui/ScreenTouch.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUISignals.h"
#include "framework/data/LooseCommit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maptest {

using game::BuildingState;
using game::BuildingStateStruct;
using game::BuildingType;
using game::ComBuildingBusyPopup;

// Each test opens a popup for a stable that finds the horse ring at work, then ends it in one way.
// The callback collects the popup's reports in reports_, and comparing that whole vector checks
// both the value and that it came exactly once. Payment is read from the live record and from the
// saved copy.
class BusyPopupTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        StepFrames(1);
        ring_.Type_ = BuildingType::HorseRing;
        ring_.Level = 1;
        ring_.NormalState.State = BuildingState::Status::Progress;
        // The end time is 600 s ahead of the game's clock; the expected price of 5 gems rests on
        // it.
        ring_.NormalState.CountDownEndTime = record().nowTime().AddSeconds(600);
        stable_.Type_ = BuildingType::Stable;
        stable_.Level = 1;
        // Only the ring goes into the buildings model; the stable is known to the popup just
        // through Create.
        buildings_->SetBuildingStateStruct(ring_);
        record().set_diamond(20);
        // Saved here so that StoredGems reads 20 in the tests where nothing is paid.
        record().SaveState();
    }
    ComBuildingBusyPopup* Open() {
        // Reports are appended, not overwritten, so a second one shows up as an extra entry.
        return ComBuildingBusyPopup::Create(stable_, ring_, [this](bool success) { reports_.push_back(success); });
    }
    // Goes through the saved state, so a payment made only in the live record would still read as
    // 20.
    int StoredGems() { return Reloaded().diamond; }

    BuildingStateStruct ring_;
    BuildingStateStruct stable_;
    std::vector<bool> reports_;
};

TEST_F(BusyPopupTest, OpensWithBothBuildingsOnTheStack) {
    ComBuildingBusyPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"ComBuildingBusyPopup"}));
    ASSERT_TRUE(popup->selfState.has_value());
    EXPECT_EQ(popup->selfState->Type_, BuildingType::Stable);
    EXPECT_EQ(popup->buildingState.Type_, BuildingType::HorseRing);
    EXPECT_EQ(popup->SpeedUpPrice(), 5) << "ten minutes left";
    EXPECT_TRUE(reports_.empty());
}

TEST_F(BusyPopupTest, ASpeedUpPaysOnceAndReportsTrueOnly) {
    ComBuildingBusyPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The first call takes 20 - 5 = 15. A second payment would leave 10 and add another true to
    // reports_.
    ASSERT_TRUE(popup->SpeedUp());
    EXPECT_FALSE(popup->SpeedUp()) << "one payment per popup";
    StepFrames(2);
    EXPECT_EQ(reports_, (std::vector<bool>{true}));
    EXPECT_EQ(record().diamond(), 15);
    EXPECT_EQ(StoredGems(), 15);
    EXPECT_FALSE(buildings_->GetBuildingStateStruct(BuildingType::HorseRing)->IsInWorking())
        << "the gems finished the busy building's work";
    EXPECT_TRUE(OpenPopups().empty());
}

// The popup is played by taps: its speed-up button pays and reports true, its close button
// reports false and takes nothing.
TEST_F(BusyPopupTest, ATapOnTheSpeedUpButtonPaysAndATapOnTheCloseButtonTakesNothing) {
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    // This world keeps no building record, so the speed-up's commit holds the gems alone here.
    const fw::LooseCommit noBuildingRecord("the busy popup's world stores no building record");
    struct Case {
        const char* button;
        bool report;
        int gems;
    };
    // The order matters: the close takes nothing and leaves the ring working with 20 gems for the
    // next case. The other way round, the close would start from 15 gems and a finished ring.
    for (const Case& c : {Case{"Body/CloseBtn", false, 20}, Case{"Body/SpeedUpBtn", true, 15}}) {
        SCOPED_TRACE(c.button);
        reports_.clear();
        ComBuildingBusyPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        // Lets the entrance play out first, since a tap during it would not be taken.
        StepSeconds(1.0f);
        std::string why;
        ASSERT_TRUE(game::ScreenTouch::Tap(game::ScreenTouch::Find(popup->transform(), c.button), &why))
            << why;
        StepSeconds(1.0f);
        EXPECT_EQ(reports_, (std::vector<bool>{c.report}));
        EXPECT_EQ(StoredGems(), c.gems);
        EXPECT_TRUE(OpenPopups().empty());
    }
}

TEST_F(BusyPopupTest, WorkThatEndedMeanwhileCostsNothingAndFreesTheWay) {
    ComBuildingBusyPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The work ends in the model after the popup was created, so SpeedUp has to go by the state at
    // the moment of the call.
    buildings_->GetBuildingStateStruct(BuildingType::HorseRing)->NormalState.State = BuildingState::Status::Finish;
    EXPECT_TRUE(popup->SpeedUp());
    StepFrames(2);
    // True tells the caller that the way is free, not that gems were spent.
    EXPECT_EQ(reports_, (std::vector<bool>{true}));
    EXPECT_EQ(StoredGems(), 20);
}

TEST_F(BusyPopupTest, TooFewGemsTakeNothingAndTheCloseThenReportsFalse) {
    // One gem short of the price of 5. The refused speed-up must leave the popup open and silent,
    // so that the later close still has its one report to give.
    record().set_diamond(4);
    ComBuildingBusyPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->SpeedUp());
    EXPECT_TRUE(reports_.empty());
    popup->Close();
    StepFrames(2);
    EXPECT_EQ(reports_, (std::vector<bool>{false}));
    // Read from the live record, because this test sets the 4 without saving it.
    EXPECT_EQ(record().diamond(), 4);
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(BusyPopupTest, EveryEndingWithoutASpeedUpReportsFalseOnce) {
    // Closed by its button after the entrance, closed at once, and destroyed with its object.
    const std::vector<std::string> endings = {"button", "close", "destroy"};
    for (const std::string& ending : endings) {
        SCOPED_TRACE(ending);
        reports_.clear();
        ComBuildingBusyPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        if (ending == "button") {
            StepFrames(60); // the entrance plays before the button takes input
            popup->CloseBtnClick();
            StepFrames(60);
        } else if (ending == "close") {
            popup->Close();
            // The second close finds the popup already closing and must not add a second false.
            popup->Close();
        } else {
            // Destroying the object goes round Close, yet the waiting caller must still get its
            // answer.
            engine::Object::Destroy(popup->gameObject());
        }
        StepFrames(2);
        EXPECT_EQ(reports_, (std::vector<bool>{false}));
        EXPECT_TRUE(OpenPopups().empty());
    }
    EXPECT_EQ(StoredGems(), 20);
}

class SiloCapacityTest : public goodstest::GoodsWorldTest {};

TEST_F(SiloCapacityTest, TheStartCountsThePositiveStockAndTheCapacityFollowsTheSiloLevel) {
    // The stock is written into the saved row before the silo exists, because the silo counts it
    // at its start: 7 + 2 = 9, where a plain sum with the -3 would give 6.
    fw::testdata::Exec(dbFile, R"(UPDATE state SET state_data = '{"_GameGoods":{"Wheat":{"name":"Wheat","count":7},)"
                               R"("Stone":{"name":"Stone","count":-3},"Gift":{"name":"Gift","count":2}}}' )"
                               R"(WHERE state_id = 'GameRecordState')");
    auto* silo = engine::GameObject::Create("Silo2")->AddComponent<game::SiloModule>();
    StepFrames(1);
    EXPECT_EQ(silo->curCapacity, 9) << "negative counts take no room";

    // Level 0 still has room for 50, and level 9 gives the same 300 as level 5, so a level past
    // the largest capacity is held there.
    const std::vector<std::pair<int, int>> levels = {{0, 50}, {2, 100}, {5, 300}, {9, 300}};
    for (const auto& [level, capacity] : levels) {
        SetSilo(level, false);
        EXPECT_EQ(silo_->GetMaxCapacity(), capacity) << "level " << level;
    }
}

TEST_F(SiloCapacityTest, TheMapGaugeShowsTheStockAndFollowsItsChanges) {
    auto& goods = StartGoods();
    auto* gauge = engine::GameObject::Create("SiloGauge");
    auto* view = gauge->AddComponent<game::SiloView>();
    // Slider and text are attached before the first frame, in which the view fills them.
    view->slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
    view->text = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
    StepFrames(1);
    // The new player's stock: 5 + 4 + 3 + 3 + 3 + 2 of a level-2 silo of 100.
    EXPECT_EQ(view->text->text(), "20/100");
    EXPECT_FLOAT_EQ(view->slider->value(), 0.2f);
    EXPECT_EQ(game::SiloView::mainSceneText().get(), view->text.get());

    // 20 + 30 = 50 in stock, and level 3 raises the room to 150; one frame later the gauge must
    // show both changes.
    ASSERT_TRUE(goods.IncreaceGoods("Wheat", 30));
    SetSilo(3, false);
    StepFrames(1);
    EXPECT_EQ(view->text->text(), "50/150");

    // The selling popup refreshes the map's gauge itself.
    view->text->set_text("");
    game::SiloView::RefreshMainScene();
    EXPECT_EQ(game::SiloView::mainSceneText()->text(), "50/150");

    engine::Object::Destroy(gauge);
    StepFrames(1);
    // The text is reached through a static accessor, which must read null once its view is gone.
    EXPECT_EQ(game::SiloView::mainSceneText().get(), nullptr);
}

} // namespace maptest
