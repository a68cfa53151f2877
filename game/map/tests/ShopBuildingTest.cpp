// The building models of a scene (the truck put into its state), the store building's tip and the
// timer panel of a building's own scene.
#include "game/map/BuildingCountDownControl.h"
#include "game/map/GameBuildingModelCreator.h"
#include "game/map/GameBuildingShopActionAnimationControl.h"
#include "game/map/GameBuildingShopControl.h"
#include "game/map/GameBuildingShopDefine.h"
#include "game/map/GameCarModelTag.h"
#include "game/map/GameCarStopSignView.h"
#include "game/map/tests/BuildingPanelSupport.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/Text.h"

namespace maptest {
namespace {

using game::BuildingType;

// A truck model with its box bone and a stop sign whose collider tells whether it shows.
engine::GameObject* ShopTruckModel() {
    auto* root = engine::GameObject::Create("Truck");
    auto* car = panelsupport::Child(root, "Car")->AddComponent<game::GameCarModelTag>();
    // The goods box is hung under this bone, so its child count tells whether the truck carries
    // one.
    car->m_BoxBone =
        engine::Ref<engine::Transform>(panelsupport::Child(car->gameObject(), "BoxBone")->transform());
    auto* sign = panelsupport::Child(root, "StopSign")->AddComponent<game::GameCarStopSignView>();
    auto* collider = sign->gameObject()->AddComponent<engine::BoxCollider>();
    // Starts disabled, so a collider found enabled was switched on by the code under test.
    collider->set_enabled(false);
    sign->m_StopSignCollider = engine::Ref<engine::Collider>(collider);
    return root;
}

// Registers the hand-made truck under the path the creator asks for, so the real creator builds
// it. SetTruck() has to come before BuildTruck(), since the model takes its look from the stored
// state while it is built.
class ShopBuildingTest : public BuildingPanelWorld {
protected:
    void SetUp() override {
        BuildingPanelWorld::SetUp();
        engine::Templates::Register(game::GameBuildingModelCreator::ModelPath(BuildingType::Truck),
                                    [] { return ShopTruckModel(); });
    }
    void TearDown() override {
        // Templates are registered by name for the whole process, so this one is taken out again
        // before the world is torn down.
        engine::Templates::Unregister(game::GameBuildingModelCreator::ModelPath(BuildingType::Truck));
        BuildingPanelWorld::TearDown();
    }
    void SetTruck(Status work) {
        game::BuildingStateStruct state;
        state.Type_ = BuildingType::Truck;
        state.Level = 1;
        state.NormalState.State = work;
        // Work in progress ends 20 minutes ahead; for the other states the end lies a minute back,
        // so no wait is left over.
        state.NormalState.CountDownEndTime =
            record().nowTime().AddMinutes(work == Status::Progress ? 20 : -1);
        buildings_->SetBuildingStateStruct(state);
    }
    game::GameBuildingModelCreator* BuildTruck() {
        auto* holder = engine::GameObject::Create("Models");
        holder->SetActive(false); // as scene data: set up first, built on activation
        auto* creator = holder->AddComponent<game::GameBuildingModelCreator>();
        // Has to be set while the holder is inactive: activating it starts the build, which reads
        // this value.
        creator->m_InternalBuild = BuildingType::Truck;
        holder->SetActive(true);
        return creator;
    }
};

// Idle shows neither sign nor box, a truck on its way shows the sign, and one that is back carries
// the box. The two marks never appear together.
TEST_F(ShopBuildingTest, TheTruckModelTakesTheTrucksState) {
    struct Case {
        Status work;
        bool signShows;
        bool boxOnBone;
    };
    const Case cases[] = {
        {Status::Idle, false, false}, {Status::Progress, true, false}, {Status::Finish, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.work));
        SetTruck(c.work);
        game::GameBuildingModelCreator* creator = BuildTruck();
        creator->Init(); // a second build changes nothing
        engine::GameObject* model = creator->GetModel(BuildingType::Truck);
        ASSERT_NE(model, nullptr);
        // Counted after the second Init(), so a model registered twice would show here.
        EXPECT_EQ(creator->buildingMap.size(), 1u);
        auto* sign = model->GetComponentInChildren<game::GameCarStopSignView>(true);
        EXPECT_EQ(sign->m_StopSignCollider->enabled(), c.signShows);
        auto* car = model->GetComponentInChildren<game::GameCarModelTag>(true);
        // Exactly one child for a finished delivery: a second Init() that hung another box under
        // the bone would make it two.
        EXPECT_EQ(car->m_BoxBone->childCount(), c.boxOnBone ? 1 : 0);
        // The next case builds its own creator and model from a fresh state.
        engine::Object::Destroy(creator->gameObject());
    }
}

// Both conditions have to hold: an offer 5 minutes overdue is ignored on the first launch, and on
// the second launch an offer still 5 minutes away stays silent.
TEST_F(ShopBuildingTest, TheStoreTipCallsForADueDailyDealFromTheSecondLaunch) {
    struct Case {
        const char* name;
        int launches;
        int offerMinutesFromNow;
        bool shows;
    };
    const Case cases[] = {
        {"first launch", 1, -5, false}, {"offer not due", 2, 5, false}, {"offer due", 2, -5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call is remembered in the record, which all three cases share, so it is reset before
        // each one.
        record().SetData(game::GameBuildingShopActionAnimationControl::kDailyDealTipKey, 0);
        // Leaves the daily deal as the only offer, so no other entry can affect the tip.
        record().rvOfferTime().clear();
        record().rvOfferTime()["rvDailyDeal"] = record().nowTime().AddMinutes(c.offerMinutesFromNow);
        engine::PlayerPrefs::SetInt("TimesLaunched", c.launches);
        auto* control =
            engine::GameObject::Create("Store")->AddComponent<game::GameBuildingShopActionAnimationControl>();
        // The tip object is wired by hand and has to be there before the update below, which
        // switches it on or off.
        control->storeTipUi =
            engine::Ref<engine::GameObject>(panelsupport::Child(control->gameObject(), "Tip"));
        control->UpdateStoreTipUis();
        EXPECT_EQ(control->storeTipUi->activeSelf(), c.shows);
        // The mark is written only when the tip is shown; a case that stays silent must leave it
        // at 0, or a later due offer would count as already called.
        EXPECT_EQ(record().GetInt(game::GameBuildingShopActionAnimationControl::kDailyDealTipKey),
                  c.shows ? 1 : 0)
            << "the call is remembered";
        engine::Object::Destroy(control->gameObject());
    }
}

TEST_F(ShopBuildingTest, AWaitingChristmasSaleKeepsTheStoreTip) {
    // On a first launch the daily deal does not call, so the tip seen here can only come from the
    // sale.
    engine::PlayerPrefs::SetInt("TimesLaunched", 1);
    // False means the sale is still waiting to be seen; true, set further down, ends the call.
    record().SetData(game::GameBuildingShopActionAnimationControl::kChristmasSaleKey, false);
    auto* control =
        engine::GameObject::Create("Store")->AddComponent<game::GameBuildingShopActionAnimationControl>();
    control->storeTipUi = engine::Ref<engine::GameObject>(panelsupport::Child(control->gameObject(), "Tip"));
    control->UpdateStoreTipUis();
    EXPECT_TRUE(control->storeTipUi->activeSelf());
    record().SetData(game::GameBuildingShopActionAnimationControl::kChristmasSaleKey, true);
    // Changing the record is followed by an explicit update, which works the tip out again in both
    // directions, showing and hiding.
    control->UpdateStoreTipUis();
    EXPECT_FALSE(control->storeTipUi->activeSelf());
}

} // namespace
} // namespace maptest

namespace maptest {
namespace {

// Builds the timer panel of a building's own scene by hand. Panel() stores running work and wires
// the texts but leaves the panel unshown; each test decides when to call ShowUI().
class ShopCountDownTest : public BuildingPanelWorld {
protected:
    game::BuildingCountDownControl* Panel(BuildingType type, int minutesLeft) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = 1;
        state.NormalState.State = Status::Progress;
        state.NormalState.Type = static_cast<int>(game::ActivityType::TrainObstacle);
        state.NormalState.CountDownEndTime = record().nowTime().AddMinutes(minutesLeft);
        // Stored before the control is created, so the panel has a running timer to read from the
        // start.
        buildings_->SetBuildingStateStruct(state);
        auto* go = engine::GameObject::Create("CountDown");
        auto* control = go->AddComponent<game::BuildingCountDownControl>();
        control->BuildingType_ = type;
        // An offset that is easy to tell from the default position, so the test can see that the
        // panel has moved to its shown place.
        control->shownPosition = engine::Vector3(0.0f, -120.0f, 0.0f);
        control->timeText =
            engine::Ref<engine::Text>(panelsupport::Child(go, "Time")->AddComponent<engine::Text>());
        control->rushText =
            engine::Ref<engine::Text>(panelsupport::Child(go, "Rush")->AddComponent<engine::Text>());
        return control;
    }
    // Looks the state up anew at each call, so it sees changes made since. The building needs a
    // stored state, which Panel() provides.
    Status Work(BuildingType type) { return buildings_->GetBuildingStateStruct(type)->NormalState.State; }
};

TEST_F(ShopCountDownTest, TheTimerPanelTakesInputOnlyOnceShown) {
    // Plenty of gems, so the refusal of the first rush can only come from the panel not being
    // shown yet.
    record().set_diamond(1000);
    // 26 * 60 + 5 is 1565 minutes, or 26 hours and 5 minutes: past a day, where a display by days
    // would drop to 2 hours.
    game::BuildingCountDownControl* panel = Panel(BuildingType::HorseRing, 26 * 60 + 5);
    EXPECT_FALSE(panel->OnRushClick());
    EXPECT_EQ(Work(BuildingType::HorseRing), Status::Progress);
    panel->ShowUI(false);
    EXPECT_EQ(panel->transform()->localPosition().y, -120.0f);
    // Only the hours are compared, as the minutes and seconds may already have moved on.
    EXPECT_EQ(panel->timeText->text().substr(0, 3), "26:") << "the hours count in full";
    const int gems = record().diamond();
    EXPECT_TRUE(panel->OnRushClick());
    EXPECT_EQ(Work(BuildingType::HorseRing), Status::Finish);
    // The price is not pinned, only that something was paid; the gems were read just before the
    // accepted rush.
    EXPECT_LT(record().diamond(), gems);
}

TEST_F(ShopCountDownTest, TooFewGemsOrAFailedVideoLeaveTheTimer) {
    record().set_diamond(0);
    // A real skip of 30 minutes is on offer, so a failed video that was counted by mistake would
    // move the end of the 60-minute wait.
    game::GameAssetsControl::InitGLD("general", "AB Test Speed Up Time,minutes\n,30\n", "");
    game::BuildingCountDownControl* panel = Panel(BuildingType::HorseRing, 60);
    panel->ShowUI(true);
    EXPECT_FALSE(panel->OnRushClick());
    // Copied after the refused rush and before the video's result, so the comparison covers the
    // result alone.
    const base::DateTime end =
        buildings_->GetBuildingStateStruct(BuildingType::HorseRing)->NormalState.CountDownEndTime;
    panel->OnRvResult(false);
    EXPECT_EQ(buildings_->GetBuildingStateStruct(BuildingType::HorseRing)->NormalState.CountDownEndTime, end);
    EXPECT_EQ(Work(BuildingType::HorseRing), Status::Progress);
}

// The watched video's skip is a design-table cell: the largest whole number of minutes ends the
// wait at once, a negative one reads as no skip (logged) and one past the whole numbers does not
// read (logged); those two leave the wait as it was. None throws.
TEST_F(ShopCountDownTest, AVideoSkipAtTheTablesExtremesEndsTheWaitOrLeavesIt) {
    struct Case {
        const char* cell;
        bool ends;
        const char* logged;
    };
    // The third cell is larger than 2147483647, the most a 32-bit whole number holds, so it fails
    // on reading, while the negative one reads and is then turned to 0. That is why their log
    // lines differ.
    for (const Case& c :
         {Case{"2147483647", true, nullptr}, Case{"-2147483648", false, "a speed-up below 0 reads as 0"},
          Case{"99999999999", false, "holds no whole number"}}) {
        SCOPED_TRACE(c.cell);
        ClearLog();
        // The table is replaced before the panel is made, so the panel works with this case's
        // cell.
        game::GameAssetsControl::InitGLD("general",
                                         std::string("AB Test Speed Up Time,minutes\n,") + c.cell + "\n", "");
        game::BuildingCountDownControl* panel = Panel(BuildingType::HorseRing, 60);
        panel->ShowUI(false);
        const base::DateTime end =
            buildings_->GetBuildingStateStruct(BuildingType::HorseRing)->NormalState.CountDownEndTime;
        // Taking so many minutes from a date can leave the calendar's range; an exception would
        // fail here with the cell's name and let the rest of the case run.
        EXPECT_NO_THROW(panel->OnRvResult(true));
        // One frame lets the panel write its text anew before it is read.
        StepFrames(1);
        const game::BuildingStateStruct* state = buildings_->GetBuildingStateStruct(BuildingType::HorseRing);
        ASSERT_NE(state, nullptr);
        if (c.ends) {
            EXPECT_EQ(Work(BuildingType::HorseRing), Status::Finish);
            // An ended wait reads as a zero span, not as the negative time that lies between the
            // moved end and now.
            EXPECT_EQ(panel->timeText->text(), game::MainSceneBuildingBar::TimeText(base::TimeSpan()));
        } else {
            EXPECT_EQ(Work(BuildingType::HorseRing), Status::Progress);
            EXPECT_EQ(state->NormalState.CountDownEndTime, end) << "the wait is as it was";
            // The expected text comes from the same formatter and the record's clock, so the check
            // does not depend on how long the case has been running.
            EXPECT_EQ(panel->timeText->text(),
                      game::MainSceneBuildingBar::TimeText(end - record().nowTime()));
        }
        // A null entry means that no log line is looked for, not that the log must be empty.
        if (c.logged != nullptr) {
            ExpectLogContains(c.logged);
        }
        engine::Object::Destroy(panel->gameObject());
        StepFrames(1);
    }
}

} // namespace
} // namespace maptest

namespace maptest {
namespace {

using ShopControlTest = BuildingPanelWorld;

// Opening hides the building's panel and publishes false, and closing brings the panel back and
// publishes true. The static events drive both steps, so the shop object itself is never called.
TEST_F(ShopControlTest, TheShopOpensAtABuildingAndAMapTapClosesIt) {
    auto* silo = Building(BuildingType::Silo, 2);
    auto* shop = engine::GameObject::Create("Shop")->AddComponent<game::GameBuildingShopControl>();
    shop->shopPanel = engine::Ref<engine::GameObject>(panelsupport::Child(shop->gameObject(), "List"));
    // Hidden first, so that the open list seen below is the work of the event.
    shop->shopPanel->SetActive(false);
    std::vector<bool> planes;
    // The listener writes to a local list by reference; the scoped subscription, declared after
    // the list, ends before it.
    auto sub = game::GameBuildingShopDefine::BuildingShopPlaneActive().SubscribeScoped(
        [&](bool on) { planes.push_back(on); });
    game::GameBuildingShopControl::showPanelAc().Invoke(BuildingType::Silo, true);
    EXPECT_TRUE(shop->shopPanel->activeSelf());
    EXPECT_EQ(game::GameBuildingShopControl::tipBuilding(), BuildingType::Silo);
    EXPECT_FALSE(silo->gameObject()->activeSelf()) << "the panels step aside";
    game::GameBuildingShopControl::OnSceneClick().Invoke();
    // The second tap meets a shop that is already closed and must publish nothing, or the list
    // would end in a second true.
    game::GameBuildingShopControl::OnSceneClick().Invoke();
    EXPECT_FALSE(shop->shopPanel->activeSelf());
    EXPECT_TRUE(silo->gameObject()->activeSelf());
    EXPECT_EQ(planes, (std::vector<bool>{false, true})) << "one close for two taps";
}

} // namespace
} // namespace maptest
