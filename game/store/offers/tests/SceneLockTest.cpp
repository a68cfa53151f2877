// The scene lock popup: the countdown to the unlock time, the mini store it opens by itself and
// on the lock button, the purchase that lifts the lock, and leaving the locked scene.
#include "game/store/core/MirraStoreControl.h"
#include "game/store/core/MirraStoreKey.h"
#include "game/store/offers/SceneLockManager.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/inject/Context.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneSignals.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace scenelocktest {
namespace {

using game::MirraMiniStoreOpenType;
using studio::MirraStoreID;

// Drives the scene lock popup in a small hand-built context, without a real mini store.
// ShowSceneLockPopup first records the item and the unlock time, and the popup object created
// afterwards picks them up, so that order matters. Requests to open the mini store land in
// opened_, and the keys of closed popups in closed_. The tests act through button names, signals
// and the clock, then read those two lists. Entering a scene is recognised by its log line.
class SceneLockGlobalData : public studio::MirraGlobalData {};

// Owns the context and the lists that the callbacks write to. Both callbacks capture this fixture,
// so they must be gone before it is.
class SceneLockTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(root_);
        auto& b = context_->injectionBinder();
        b.Bind<fw::StartSignal>().ToSingleton();
        b.Bind<fw::StartSceneSignal>().ToSingleton();
        b.Bind<fw::GameStateModel>().ToSingleton();
        b.Bind<studio::MirraPopupShowSignal>().ToSingleton();
        b.Bind<studio::MirraPopupClosedSignal>().ToSingleton();
        b.Bind<studio::MirraRemovePopupSignal>().ToSingleton();
        b.Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        global_ = studio::MirraGlobalData::Create<SceneLockGlobalData>();
        // Bound under the base type, so code asking for MirraGlobalData receives the same object
        // that the tests change through global_.
        b.Bind<studio::MirraGlobalData>().ToValue(std::static_pointer_cast<studio::MirraGlobalData>(global_));
        // Only a raw pointer is handed over; ownership stays with context_, which is why TearDown
        // clears it before the context is destroyed.
        studio::MirraRoot::set_Context(context_.get());
        // Records every key sent through the signal, including those the tests send themselves
        // with Closed.
        b.GetInstance<studio::MirraPopupClosedSignal>()->AddListener(
            [this](const std::string& key) { closed_.push_back(key); });
        // Stands in for the real mini store and records the item and the way it was opened. The
        // opener is static and outlives a test unless it is cleared.
        game::SceneLockManager::set_MiniStoreOpener(
            [this](MirraStoreID id, MirraMiniStoreOpenType type) { opened_.emplace_back(id, type); });
    }
    // The static opener and the root's context are cleared while the context still exists. In
    // another order they would point to destroyed objects for a moment, or into the next test.
    void TearDown() override {
        game::SceneLockManager::set_MiniStoreOpener(nullptr);
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        EngineFixture::TearDown();
    }

    // The popup as the opener leaves it: item and unlock time set, then the template's object.
    game::SceneLockManager* Open(MirraStoreID id, std::optional<base::DateTime> unlock) {
        // No modality manager here: the opener's state is set and the popup is built by hand.
        game::SceneLockManager::ShowSceneLockPopup(id, unlock);
        auto* go = engine::GameObject::Create("Store_SceneLock");
        // Kept inactive while its panel, text and key are filled in, so that the popup starts with
        // them present when it is activated below.
        go->SetActive(false);
        auto* panel = engine::GameObject::Create("CountDown", go->transform());
        auto* text = engine::GameObject::Create("Time", panel->transform())->AddComponent<engine::Text>();
        auto* popup = go->AddComponent<game::SceneLockManager>();
        popup->m_PopupKey = "SceneLock";
        popup->countDownPanel = engine::Ref<engine::GameObject>(panel);
        popup->m_CountTimeText = engine::Ref<engine::Text>(text);
        go->SetActive(true);
        StepFrames(1);
        return popup;
    }
    // Plays the closing of another popup, such as the mini store, which the lock listens for.
    void Closed(const std::string& key) {
        context_->injectionBinder().GetInstance<studio::MirraPopupClosedSignal>()->Dispatch(key);
    }
    // Looks for the lock's own key, as closed_ may also hold the store keys sent by a test.
    bool LockClosed() const {
        return std::find(closed_.begin(), closed_.end(), "SceneLock") != closed_.end();
    }

    engine::GameObject* root_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    std::shared_ptr<SceneLockGlobalData> global_;
    std::vector<std::pair<MirraStoreID, MirraMiniStoreOpenType>> opened_;
    std::vector<std::string> closed_;
};

TEST_F(SceneLockTest, TheCountdownShowsTheDayPartAndLiftsTheLockAtTheUnlockTime) {
    // 25 hours are one day and one hour. The whole day is left out of the text, so this reads the
    // same as one hour and 30 seconds.
    EXPECT_EQ(game::SceneLockManager::CountText(base::TimeSpan::FromHours(25) + base::TimeSpan::FromSeconds(30)),
              "01:00:30");
    game::SceneLockManager* popup = Open(MirraStoreID::NoAds, base::DateTime::Now().AddSeconds(3));
    EXPECT_TRUE(popup->countDownPanel->activeSelf());
    EXPECT_EQ(popup->m_CountTimeText->text(), "00:00:03");
    // The wall clock and the frames move separately: the clock takes 3 seconds down to 2, and a
    // little over a second of frames gives the popup time to rewrite its text.
    wallClock().Advance(base::TimeSpan::FromSeconds(1));
    StepSeconds(1.05f);
    EXPECT_EQ(popup->m_CountTimeText->text(), "00:00:02");
    wallClock().Advance(base::TimeSpan::FromSeconds(2));
    StepSeconds(1.05f);
    EXPECT_TRUE(LockClosed()) << "unlocked by time: the player stays";
    EXPECT_FALSE(LogContains("EnterScene is"));
}

TEST_F(SceneLockTest, WithoutUnlockTimeThePanelStaysHidden) {
    game::SceneLockManager* popup = Open(MirraStoreID::NoAds, std::nullopt);
    EXPECT_FALSE(popup->countDownPanel->activeSelf());
    // With no unlock time set, the getter answers the current time. The two values can be compared
    // exactly because the clock is moved by hand.
    EXPECT_EQ(game::SceneLockManager::UnlockTime(), base::DateTime::Now());
    // A missing time reads as now but must not count as a time that has been reached, so the lock
    // stays.
    StepSeconds(1.5f);
    EXPECT_FALSE(LockClosed());
}

TEST_F(SceneLockTest, TheMiniStoreOpensOnceByItselfAndAgainOnlyAfterItClosed) {
    game::SceneLockManager* popup = Open(MirraStoreID::NoAds, std::nullopt);
    // The delay is bracketed: nothing has opened after one second, and exactly one request has
    // come after 2.2 seconds.
    StepSeconds(1.0f);
    EXPECT_TRUE(opened_.empty()) << "not before the delay";
    StepSeconds(1.2f);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], std::make_pair(MirraStoreID::NoAds, MirraMiniStoreOpenType::AutoOpenMiniStore));
    popup->OnButtonClickWithButtonName("scenelock");
    EXPECT_EQ(opened_.size(), 1u) << "while the mini store is open";

    // The closing signal is what allows another opening. The item is still not bought, so the lock
    // itself stays up.
    Closed("MiniStore");
    EXPECT_FALSE(LockClosed()) << "closed without buying";
    popup->OnButtonClickWithButtonName("scenelock");
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[1].second, MirraMiniStoreOpenType::ItemClickMiniStore);
    StepSeconds(3.0f);
    EXPECT_EQ(opened_.size(), 2u) << "the automatic opening happens once";

    // The purchase state has to change before the signal is sent, because the lock decides when a
    // store closes whether to lift. The main store's closing counts as well as the mini store's.
    game::MirraStoreControl::Instance()->UpdateItemPurchaseState(MirraStoreID::NoAds, true);
    Closed("MainStore");
    EXPECT_TRUE(LockClosed());
    EXPECT_FALSE(LogContains("EnterScene is")) << "bought: the player stays";
}

TEST_F(SceneLockTest, LeavingGoesBackOrToTheMap) {
    struct Case {
        const char* name;
        studio::MirraSceneID back;
        const char* entered;
    };
    for (const Case& c : std::vector<Case>{{"no scene to go back to", studio::MirraSceneID::None, "EnterScene is Map"},
                                           {"back scene", studio::MirraSceneID::Dress, "EnterScene is Dress"}}) {
        // Set before the button is pressed: None has to lead to the map, another scene back to
        // that scene.
        global_->set_BackToSceneID(c.back);
        // The list and the log are emptied, or the second case could pass on what the first one
        // left.
        closed_.clear();
        ClearLog();
        game::SceneLockManager* popup = Open(MirraStoreID::NoAds, std::nullopt);
        popup->OnButtonClickWithButtonName("BackScene");
        // The second press must be ignored, which the count of exactly one closing below confirms.
        popup->OnButtonClickWithButtonName("BackScene");
        EXPECT_TRUE(LockClosed()) << c.name;
        EXPECT_EQ(std::count(closed_.begin(), closed_.end(), "SceneLock"), 1) << c.name;
        ExpectLogContains(c.entered);
        // Removes this popup so that the next case has a single lock alive.
        engine::Object::Destroy(popup->gameObject());
        StepFrames(1);
    }
}

} // namespace
} // namespace scenelocktest

namespace scenelocktest {
namespace {

TEST_F(SceneLockTest, TheShippedLockScreenOpensTheMiniStoreAndLeavesByItsButtons) {
    global_->set_BackToSceneID(studio::MirraSceneID::Dress);
    // Comes before the template is instantiated, since the popup reads the item and the time as it
    // starts.
    game::SceneLockManager::ShowSceneLockPopup(MirraStoreID::NoAds, base::DateTime::Now().AddHours(2));
    // Uses the real template instead of the hand-built object from Open, so its panel, text and
    // button names are tested too.
    auto* templ = engine::Resources::Load<engine::GameObject>(game::MirraStoreKey::SceneLockPopupPath);
    ASSERT_NE(templ, nullptr);
    auto* go = engine::Object::Instantiate(templ);
    StepFrames(1);
    auto* popup = go->GetComponent<game::SceneLockManager>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->countDownPanel->activeSelf());
    EXPECT_EQ(popup->m_CountTimeText->text(), "02:00:00");
    // Sends the click signal with the button found in the template, so the popup has to be
    // listening and must recognise the button's name; the method is not called directly.
    auto click = [&](const char* name) {
        auto* button = go->transform()->Find(std::string("Panel/") + name)->gameObject()->GetComponent<studio::MirraUINormalButton>();
        context_->injectionBinder().GetInstance<studio::MirraUIButtonClickSignal>()->Dispatch(button);
    };
    click("scenelock");
    // One frame has passed, far less than the automatic delay, so this opening can only come from
    // the click.
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].second, MirraMiniStoreOpenType::ItemClickMiniStore);
    click("BackScene");
    EXPECT_TRUE(LockClosed());
    ExpectLogContains("EnterScene is Dress");
}

} // namespace
} // namespace scenelocktest
