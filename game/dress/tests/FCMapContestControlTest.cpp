// The map's contest control while it lives on the map: a level-up queues the intro when it falls
// due, the intro's signal flies a copy of the button in before the button shows, the list's
// opening lowers the bars behind the popups and is reported with how it was opened.

#include "analytics/MirraFlurry.h"
#include "game/core/GameRecordStateModel.h"
#include "online/contest/game/FCShowContestButtonSingal.h"
#include "game/dress/FashionContestModule.h"
#include "online/contest/game/FashionContestSaveData.h"
#include "game/dress/MapFashionContestButton.h"
#include "game/dress/MapFashionContestControl.h"
#include "game/dress/tests/FCContestSupport.h"
#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/modules/MirraRoot.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace fcmapcontestcontroltest {

// Runs the control against the real module, record and context of the base fixture; only the map's
// interface is built by hand. Tests set the level and the save flags first and call MakeControl
// after that, because the control judges whether the intro is due once it is on the map.
class FCMapContestControlTest : public fctest::FCContestWorldTest {
protected:
    void SetUp() override {
        FCContestWorldTest::SetUp();
        game::FashionContestModule::set_ABTestEnable(true);
    }
    // The map's interface goes first, while the module and the context that the control is
    // registered with still exist; the base class takes those down afterwards. The test switch is
    // static, so it is put back for the tests that follow.
    void TearDown() override {
        if (root_) {
            engine::Object::DestroyImmediate(root_.get());
        }
        game::FashionContestModule::set_ABTestEnable(false);
        FCContestWorldTest::TearDown();
    }
    game::GameRecordStateModel& Record() { return *binder().GetInstance<game::GameRecordStateModel>(); }

    // The map's interface: the control, its button and the root the fly-in copy starts from.
    game::MapFashionContestControl* MakeControl() {
        // The fly root starts without children and is kept apart from the button, so that any
        // child found under it later is the flying copy.
        root_ = engine::GameObject::Create("MapUi");
        uiRoot_ = engine::GameObject::Create("FlyRoot", root_->transform());
        auto* buttonObject = engine::GameObject::Create("Button_fashionContest", root_->transform());
        buttonObject->transform()->set_position(engine::Vector3{120, 340, 0});
        auto* button = buttonObject->AddComponent<game::MapFashionContestButton>();
        button->m_Lock = engine::Ref<engine::GameObject>(engine::GameObject::Create("Lock", buttonObject->transform()));
        button->m_NewTip =
            engine::Ref<engine::GameObject>(engine::GameObject::Create("NewTip", buttonObject->transform()));
        auto* control = root_->AddComponent<game::MapFashionContestControl>();
        control->m_ButtonFashionContest = engine::Ref<game::MapFashionContestButton>(button);
        control->m_UIRoot = engine::Ref<engine::Transform>(uiRoot_->transform());
        // One frame lets the control start with its button and fly root already wired.
        StepFrames(1);
        return control;
    }
    // Gives the first child of the fly root, or null when there is none: before a flight and again
    // after the copy has arrived.
    engine::GameObject* FlyCopy() {
        if (!uiRoot_ || uiRoot_->transform()->childCount() == 0) {
            return nullptr;
        }
        return uiRoot_->transform()->GetChild(0)->gameObject();
    }

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> uiRoot_;
};

TEST_F(FCMapContestControlTest, ALevelUpQueuesTheDueIntroAndTheIntrosSignalFliesTheButtonIn) {
    Record().set_level(2);
    online::FashionContestSaveData* save = module().saveData();
    ASSERT_NE(save, nullptr);
    // With both intro flags cleared, the level is the only thing left that holds the intro back,
    // so raising it from 2 to 3 is what makes the intro due.
    save->hasRecommend = false;
    save->hasRecommendActive = false;
    game::MapFashionContestControl* control = MakeControl();
    EXPECT_FALSE(control->m_HasAddedRecommendPopup) << "no intro at level 2";
    EXPECT_TRUE(control->ButtonShown());

    // The record is raised before the signal goes out, so a listener finds level 3 whether it
    // reads the signal's value or the record.
    Record().set_level(3);
    game::UiXpControl::LevelUpSignal().Dispatch(3);
    EXPECT_TRUE(control->m_HasAddedRecommendPopup) << "the level-up on the map queues the intro";
    EXPECT_FALSE(control->ButtonShown()) << "the button waits for the intro to close";

    auto signal = studio::MirraRoot::TryGetInstance<online::FCShowContestButtonSingal>();
    ASSERT_TRUE(signal);
    // Dispatched by hand in place of the intro's closing. The copy is looked up without stepping a
    // frame, so it has to be made within the dispatch, while the real button stays hidden.
    signal->Dispatch(true);
    engine::GameObject* copy = FlyCopy();
    ASSERT_NE(copy, nullptr) << "a copy of the button flies in";
    EXPECT_FALSE(control->ButtonShown());
    // A tenth of a second more than the flight takes, so the arrival has surely been handled
    // before the checks.
    StepSeconds(game::MapFashionContestControl::kFlySeconds + 0.1f);
    EXPECT_EQ(FlyCopy(), nullptr) << "the copy is gone once it arrived";
    EXPECT_TRUE(control->ButtonShown());

    signal->Dispatch(false);
    EXPECT_FALSE(control->ButtonShown()) << "a player who asked to be forgotten loses the button";
}

TEST_F(FCMapContestControlTest, AControlListensWhileItIsOnTheMapAndACopyListensOnItsOwn) {
    Record().set_level(2);
    online::FashionContestSaveData* save = module().saveData();
    ASSERT_NE(save, nullptr);
    save->hasRecommend = false;
    save->hasRecommendActive = false;
    game::MapFashionContestControl* control = MakeControl();
    EXPECT_TRUE(control->registeredWithContext()) << "a view of the game context";
    EXPECT_TRUE(control->Listening());

    // The map's interface made again from the one on screen; the first one goes.
    engine::Ref<engine::GameObject> second(engine::Object::Instantiate(root_.get()));
    auto* copy = second->GetComponent<game::MapFashionContestControl>();
    ASSERT_NE(copy, nullptr);
    engine::Object::Destroy(root_.get());
    // From here TearDown cleans up the copy. uiRoot_ still points into the first interface, so
    // FlyCopy is of no use in this test, which checks ButtonShown instead.
    root_ = second;
    StepFrames(1);
    EXPECT_TRUE(copy->Listening());
    // The module keeps a plain pointer into the control. It has to point at the copy's list even
    // though the first control went away after the copy was made.
    EXPECT_EQ(module().PositionList, &copy->m_PositionList);

    Record().set_level(3);
    game::UiXpControl::LevelUpSignal().Dispatch(3);
    EXPECT_TRUE(copy->m_HasAddedRecommendPopup) << "the copy's level-up queues the intro";
    auto signal = studio::MirraRoot::TryGetInstance<online::FCShowContestButtonSingal>();
    ASSERT_TRUE(signal);
    signal->Dispatch(true);
    StepSeconds(game::MapFashionContestControl::kFlySeconds + 0.1f);
    EXPECT_TRUE(copy->ButtonShown()) << "the copy's button flies in";

    engine::Object::Destroy(root_.get());
    // Emptied by hand, so TearDown doesn't destroy the same object again.
    root_ = {};
    StepFrames(1);
    EXPECT_EQ(module().PositionList, nullptr) << "the map gone, the preview has no panels to move";
    // With no control left on the map, both signals must still run through; the test ends after
    // them without further checks.
    game::UiXpControl::LevelUpSignal().Dispatch(4);
    signal->Dispatch(true);
}

TEST_F(FCMapContestControlTest, OpeningTheListLowersTheBarsAndIsReportedWithHowItWasOpened) {
    auto* hud = engine::GameObject::Create("Hud");
    auto* coin = hud->AddComponent<game::UiCoinControl>();
    StepFrames(1);
    // Raises the bar to the top first, so that the low layer found at the end is a real change and
    // not the bar's starting state.
    coin->ShowUiAtTopLayer();
    ASSERT_TRUE(coin->atTopLayer());
    std::vector<std::string> opened;
    // Keeps only "popUp" events for the contest's main popup and notes each as result and open
    // type, such as "Open:auto". Events of other popups are passed over and don't disturb the
    // expected list.
    analytics::MirraFlurry::set_EventListener(
        [&opened](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
            if (name != "popUp") {
                return;
            }
            // Parameters hold values of any type. A missing key or a value that isn't a string
            // reads as "-", so a wrong report shows up as a failed comparison and not as an
            // exception.
            auto text = [&p](const char* key) {
                auto it = p.find(key);
                const auto* s = it == p.end() ? nullptr : std::any_cast<std::string>(&it->second);
                return s != nullptr ? *s : std::string("-");
            };
            if (text("popUpName") == "fashioncontest_main") {
                opened.push_back(text("popupResult") + ":" + text("popUpOpenType"));
            }
        });
    for (bool autoOpen : {false, true}) {
        game::MapFashionContestControl::ShowFashionContestPopup(autoOpen);
        StepFrames(1);
    }
    // The listener refers to the local list `opened`, so it has to be removed before the test
    // returns.
    analytics::MirraFlurry::set_EventListener(nullptr);
    EXPECT_EQ(coin->sortLayer(), game::ComUiBarBase::oldMinLayer) << "the bars go behind the popups";
    engine::Object::Destroy(hud);
    EXPECT_EQ(opened, (std::vector<std::string>{"Open:requiredClick", "Open:auto"}));
}

} // namespace fcmapcontestcontroltest
