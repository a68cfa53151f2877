// The delivery truck: its send popup (delivery time by level, the sent flag, the stored time and
// the mission report), the goods box that waits for the truck model, the drive's smoke sequences,
// the stop sign's collider, and the effect view turning the truck building's states into them.
#include "analytics/MirraFlurry.h"
#include "game/core/GameActivitiesGLD.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "game/map/GameBuildingEffectCarView.h"
#include "game/map/GameCarGoodsBoxControl.h"
#include "game/map/GameCarGoodsRunEffectControl.h"
#include "game/map/GameCarModelTag.h"
#include "game/map/GameCarSendPopup.h"
#include "game/map/GameCarStopSignView.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/ui/Text.h"
#include "testing/engine/ScopedTemplate.h"

#include <gtest/gtest.h>

namespace maptest {

namespace {

// Level 1 has a delivery of 90 minutes, which is 1:30:00, and levels from 5 up have 1565 minutes,
// which is 26:05:00. The second crosses a full day on purpose.
const char* kTruckActivities = "Silo Activity\n"
                               "Silo level,Capacity\n"
                               "0,500\n1+,500\n"
                               "\n"
                               "Special Material Delivery Activity\n"
                               "Player level,Minutes\n"
                               "1,90\n5+,1565\n";

} // namespace

// Runs the truck's parts against small hand-made tables and a send popup that has nothing but its
// time text. Mission starts are collected from the analytics listener, so a test can count the
// reports.
class TruckTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        // The tables are loaded before the goods start, so the goods code finds its rows from the
        // beginning.
        LoadTables(goodstest::kResource, kTruckActivities);
        StartGoods();
        // The registration lasts as long as this object; TearDown() resets it before the base
        // world goes.
        sendTemplate_ = std::make_unique<hftest::ScopedTemplate>(game::GameCarSendPopup::kPath, [] {
            auto* go = engine::GameObject::Create("SendPopup");
            auto* popup = go->AddComponent<game::GameCarSendPopup>();
            auto* time = engine::GameObject::Create("Time");
            time->transform()->SetParent(go->transform(), false);
            popup->m_DeliveryTime = engine::Ref<engine::Text>(time->AddComponent<engine::Text>());
            return go;
        });
        StepFrames(1);
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& parameters) {
                // Other events pass through the same listener and are dropped, so the count holds
                // mission starts alone.
                if (name == "missionStarted") {
                    missionStarts_.push_back(parameters);
                }
            });
    }
    void TearDown() override {
        // The listener is global and captures this fixture, so it has to go before the fixture
        // does.
        analytics::MirraFlurry::set_EventListener(nullptr);
        sendTemplate_.reset();
        // The table sources are static too and would be seen by later tests.
        game::GameActivitiesGLD::Sources() = {};
        GoodsWorldTest::TearDown();
    }
    game::GameCarSendPopup* OpenSendPopup(std::vector<bool>& closes) {
        auto* popup = game::ComPopupManager::ShowPopupOf<game::GameCarSendPopup>(
            game::GameCarSendPopup::kPath, game::PrePopHideType::HideAll, "TruckTest");
        // The list is captured by reference and filled when the popup closes, so it has to outlive
        // the popup. The flag tells whether the truck was sent.
        popup->OnSendColose.Subscribe([&closes](bool sent) { closes.push_back(sent); });
        StepSeconds(0.5f); // the show animation ends
        return popup;
    }
    // A truck model with its tag and box bone under the parent.
    game::GameCarModelTag* TruckModel(engine::GameObject* parent) {
        auto* model = engine::GameObject::Create("TruckModel");
        model->transform()->SetParent(parent->transform(), false);
        // The tag and its bone are what the goods box looks for; a building without this model
        // keeps the box waiting.
        auto* tag = model->AddComponent<game::GameCarModelTag>();
        auto* bone = engine::GameObject::Create("BoxBone");
        bone->transform()->SetParent(model->transform(), false);
        tag->m_BoxBone = engine::Ref<engine::Transform>(bone->transform());
        return tag;
    }

    std::vector<analytics::MirraFlurry::Parameters> missionStarts_;
    std::unique_ptr<hftest::ScopedTemplate> sendTemplate_;
};

TEST_F(TruckTest, TheSendPopupShowsTheDeliveryTimeAndTellsWhetherTheTruckWasSent) {
    std::vector<bool> closes;
    auto* popup = OpenSendPopup(closes);
    // The table counts in minutes and the popup in seconds: 90 * 60 is 5400.
    EXPECT_EQ(popup->tGLDTime, 90 * 60);
    EXPECT_EQ(popup->m_DeliveryTime->text(), "1:30:00");
    popup->CloseBtnClick();
    // The result arrives when the closing animation is over, not on the click, so the time has to
    // run first.
    StepSeconds(1.0f);
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_EQ(Reloaded().truckCostTimes, 1) << "closing without sending stores nothing";

    // The level is raised before the popup is opened again, since the row is picked for each
    // opening.
    record().set_level(5);
    popup = OpenSendPopup(closes);
    EXPECT_EQ(popup->m_DeliveryTime->text(), "26:05:00") << "a delivery of a day or more keeps its hours";
    popup->OnSendButtonClick();
    popup->OnSendButtonClick(); // a second press while closing changes nothing
    StepSeconds(1.0f);
    // The first entry is from the popup closed before. The two presses add a single true, so one
    // send cannot be reported twice.
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
    // Reloaded from the store, so this shows the time was saved and not just held in memory: 1565
    // * 60 is 93900 seconds.
    EXPECT_EQ(Reloaded().truckCostTimes, 1565 * 60);
    // Exactly one report for two presses; ASSERT, because the entry is read next.
    ASSERT_EQ(missionStarts_.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(missionStarts_[0].at("missionID")), "T1");
}

TEST_F(TruckTest, TheGoodsBoxWaitsForTheTruckModelOnceAndARemovalCancelsTheWait) {
    auto* building = engine::GameObject::Create("Truck");
    auto* box = building->AddComponent<game::GameCarGoodsBoxControl>();
    // Two calls while no model exists must leave one wait, not two.
    box->EnableBox(true);
    box->EnableBox(true);
    StepSeconds(0.5f);
    EXPECT_EQ(box->goodsBox(), nullptr) << "no truck model yet";
    // The model comes only after this removal. A wait that was still alive would find it within
    // the next half second and hang up a box.
    box->EnableBox(false);
    TruckModel(building);
    StepSeconds(0.5f);
    EXPECT_EQ(box->goodsBox(), nullptr) << "the removal cancelled the wait";

    // Now the model is there and the box appears within 0.3 seconds; the doubled call checks that
    // a single box is made.
    box->EnableBox(true);
    box->EnableBox(true);
    StepSeconds(0.3f);
    ASSERT_NE(box->goodsBox(), nullptr);
    // The four are the building, the model, the bone and the box; a second box would make five.
    EXPECT_EQ(building->GetComponentsInChildren<engine::Transform>(true).size(), 4u)
        << "one box under the bone";
    EXPECT_EQ(box->goodsBox()->transform()->parent()->gameObject()->name(), "BoxBone");
    box->EnableBox(false);
    // The removed box is gone after a frame, so the pointer is read only then.
    StepFrames(1);
    EXPECT_EQ(box->goodsBox(), nullptr);
}

// The drive away starts with the small smoke and has both running after 8 seconds. The drive back
// starts with the big smoke alone, changes to the small one and ends with neither.
TEST_F(TruckTest, TheDriveBackStopsTheDriveAwayAtOnce) {
    auto* building = engine::GameObject::Create("Truck");
    TruckModel(building);
    auto* effect = game::GameCarGoodsRunEffectControl::Create(building->transform());
    ASSERT_NE(effect, nullptr);
    auto particles = [](const char* name) {
        return engine::Ref<engine::ParticleSystem>(
            engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>());
    };
    // Each group is cut down to one system, so one flag stands for the whole group.
    effect->m_BigSomkes = {particles("Big")};
    effect->m_SmillSomkes = {particles("Small")};
    effect->m_Stones = {particles("Stone")};
    // Reads the live state at each call, the big smoke first and the small one second.
    auto playing = [&] {
        return std::vector<bool>{effect->m_BigSomkes[0]->isPlaying(), effect->m_SmillSomkes[0]->isPlaying()};
    };
    effect->PlayOutEffect();
    StepFrames(1);
    EXPECT_EQ(playing(), (std::vector<bool>{false, true}));
    StepSeconds(8.0f);
    EXPECT_EQ(playing(), (std::vector<bool>{true, true}));
    // Started while the drive away is still running: its remaining steps must be dropped, or they
    // would switch smoke on and off in the middle of the drive back.
    effect->PlayInEffect();
    StepFrames(1);
    EXPECT_EQ(playing(), (std::vector<bool>{true, false}));
    StepSeconds(10.5f);
    EXPECT_EQ(playing(), (std::vector<bool>{false, true})) << "the drive-away's end did not cut in";
    StepSeconds(10.0f);
    EXPECT_EQ(playing(), (std::vector<bool>{false, false}));
    // An object without a truck model under it gets no effect, so callers have to expect null.
    EXPECT_EQ(game::GameCarGoodsRunEffectControl::Create(engine::GameObject::Create("Bare")->transform()),
              nullptr);
}

TEST_F(TruckTest, TheEffectViewFollowsTheTrucksStates) {
    game::BuildingStateStruct truck;
    truck.Type_ = game::BuildingType::Truck;
    truck.Level = 1;
    truck.NormalState.State = game::BuildingState::Status::Progress;
    // The truck is stored as under way before the view is set up, so InitEffect() finds a state to
    // start from.
    buildings_->SetBuildingStateStruct(truck);
    auto* building = engine::GameObject::Create("Truck");
    auto* box = building->AddComponent<game::GameCarGoodsBoxControl>();
    // The view asks for the box through a static event, which this listener passes on to the box;
    // the token ends the link when the test does.
    auto boxToken = game::GameCarGoodsBoxControl::EnableBoxEvent().SubscribeScoped(
        [box](bool on) { box->EnableBox(on); });
    TruckModel(building);
    auto* view = building->AddComponent<game::GameBuildingEffectCarView>();
    // Comes after the model is in place, and the stop sign can be fetched only after this call.
    view->InitEffect(game::BuildingType::Truck);
    game::GameCarStopSignView* sign = view->StopSign();
    ASSERT_NE(sign, nullptr);
    auto* collider = sign->gameObject()->AddComponent<engine::BoxCollider>();
    sign->m_StopSignCollider = engine::Ref<engine::Collider>(collider);

    using S = game::BuildingState::Status;
    // The changes are announced by hand while the stored state stays at Progress, so the view is
    // seen to follow the signal's values.
    buildings_->BuildingMiniGameStateChageSignal.Dispatch(game::BuildingType::Truck, S::Progress, S::Finish);
    // Long enough for the goods box to find the model and appear; it does not come at once.
    StepSeconds(0.3f);
    EXPECT_NE(box->goodsBox(), nullptr) << "back with the goods";
    EXPECT_FALSE(collider->enabled());
    buildings_->BuildingMiniGameStateChageSignal.Dispatch(game::BuildingType::Truck, S::Finish, S::Idle);
    StepFrames(1);
    EXPECT_EQ(box->goodsBox(), nullptr);
    // The same change from Idle to Progress shows the sign when the truck makes it below, so only
    // the building type can hold it back here.
    buildings_->BuildingMiniGameStateChageSignal.Dispatch(game::BuildingType::Silo, S::Idle, S::Progress);
    StepFrames(2);
    EXPECT_FALSE(collider->enabled()) << "another building's work leaves the truck alone";
    buildings_->BuildingMiniGameStateChageSignal.Dispatch(game::BuildingType::Truck, S::Idle, S::Progress);
    StepFrames(2);
    EXPECT_TRUE(collider->enabled()) << "the sign shows once the drive-away animation is over";
}

} // namespace maptest
