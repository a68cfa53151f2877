// The testers' screens of the cross-device store: the sync toggle, the key-value panel, the demo
// that answers the store's own events, and the older choice popup; each works in development
// builds only.

#include "game/core/analytics/GameDDNAPopUpData.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "game/core/GameRecordData.h"
#include "online/save/GameGLDtoCDP.h"
#include "online/save/game/CDPConfirmPanel.h"
#include "online/save/game/CDPControl.h"
#include "online/save/game/CDPDataUpdatedSignal.h"
#include "online/save/game/CDPDebugPanel.h"
#include "online/save/game/CDPManagerDemo.h"
#include "online/save/game/CDPStateModel.h"
#include "online/save/game/tests/CDPTestContext.h"
#include "online/save/game/CDPiCloundToggleBtn.h"
#include "online/save/game/PopupSyncInfoSetter.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Dropdown.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/inject/Context.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/CrossDeviceStoreSdk.h"
#include "runtime/sdk/NativeAlertSdk.h"
#include "runtime/sdk/NativeToastSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using online::CDPControl;

// Drives each screen through hand-built game objects against a simulated store, where phone_
// stands for this installation and tablet_ for a second device on the same store. SetUp turns the
// development switch on, binds the injected classes and lets CDPControl start before a test body
// runs; tests of release behaviour turn the switch off themselves before they create the
// component. Results are read back from outside the screens: from the store's values, the tablet,
// the recorded alerts and toasts, and the answers the phone gave. The switch is static and
// outlives a test, so the fixture saves and restores it.
class C3CDPDebugScreensTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        GameDbTest::SetUp();
        wasDevelopment_ = fw::BuildSettings::IsDevelopmentBuild();
        fw::BuildSettings::set_DevelopmentBuild(true);
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& b = context_->injectionBinder();
        // The bindings must exist before AddView hands the control to the context, since that is
        // where its dependencies are resolved.
        cdptest::BindCDPContext(b, db.get());
        // A second device lets a test make changes from outside and check that local changes
        // arrive there.
        tablet_ = sdk::CrossDeviceStoreSdk::Current().Connect("tablet");
        phone_ = sdk::CrossDeviceStoreSdk::Current().ThisDevice();
        control_ = engine::GameObject::Create("CDP")->AddComponent<CDPControl>();
        context_->AddView(*control_);
        // One frame lets the control start, so the tests meet it in its running state.
        StepFrames(1);
    }
    void TearDown() override {
        control_ = nullptr;
        // The binder holds the test database through a non-owning pointer, so the context has to
        // go before the base class tears down.
        context_.reset();
        fw::BuildSettings::set_DevelopmentBuild(wasDevelopment_);
        GameDbTest::TearDown();
    }

    static engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent->transform());
    }
    static std::string StoreValue(const std::string& key) {
        const auto& values = sdk::CrossDeviceStoreSdk::Current().Values();
        auto it = values.find(key);
        return it != values.end() ? it->second : std::string("<none>");
    }

    bool wasDevelopment_ = false;
    // The engine owns this object and the control; the fixture only keeps plain pointers and
    // deletes neither.
    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    CDPControl* control_ = nullptr;
    std::shared_ptr<sdk::CrossDeviceStoreSdk::Device> tablet_;
    std::shared_ptr<sdk::CrossDeviceStoreSdk::Device> phone_;
};

// Runs the same presses twice, once per build kind, with a new button each time because the build
// switch is read while the button starts as well as when it is pressed.
TEST_F(C3CDPDebugScreensTest, TheToggleFlipsTheSyncAndShowsItsStateInDevelopmentBuildsOnly) {
    for (const bool development : {true, false}) {
        SCOPED_TRACE(development);
        fw::BuildSettings::set_DevelopmentBuild(development);
        // Both passes begin with sync off, so the state after one press equals the development
        // flag: flipped to true in a development build, still false in a release one.
        control_->set_IsSyncEnabled(false);
        auto* root = engine::GameObject::Create("Toggle");
        engine::GameObject* on = Child("On", root);
        engine::GameObject* off = Child("Off", root);
        auto* toggle = root->AddComponent<online::CDPiCloundToggleBtn>();
        toggle->toggleOnUi = engine::Ref<engine::GameObject>(on);
        toggle->toggleOffUi = engine::Ref<engine::GameObject>(off);
        context_->AddView(*toggle);
        int clicks = 0;
        // The handler refers to this pass's counter, so the button is destroyed at the end of the
        // pass, before the counter goes out of scope.
        toggle->OnClickEvent.Subscribe([&clicks](studio::MirraUINormalButton*) { ++clicks; });
        StepFrames(1);
        EXPECT_EQ(root->activeSelf(), development) << "the button is its own shown object";

        // OnClick is called directly, even when the button is hidden, so the release pass shows
        // that the press itself is refused and not merely out of reach.
        toggle->OnClick();
        EXPECT_EQ(control_->IsSyncEnabled(), development);
        if (development) {
            EXPECT_TRUE(on->activeSelf());
            EXPECT_FALSE(off->activeSelf());
            EXPECT_EQ(clicks, 1) << "the press clicks as any button";
            // A second press must return to the starting state, which rules out a button that can
            // only switch sync on.
            toggle->OnClick();
            EXPECT_FALSE(control_->IsSyncEnabled());
            EXPECT_FALSE(on->activeSelf());
            EXPECT_TRUE(off->activeSelf());
        } else {
            EXPECT_EQ(clicks, 0);
        }
        engine::Object::DestroyImmediate(root);
    }
}

// Walks one panel through Set and then Get, then starts a second one in a release build. No frame
// is stepped between a mode change and its checks, so the panel has to react within set_value.
TEST_F(C3CDPDebugScreensTest, TheDebugPanelSetsAndGetsStoreValuesInDevelopmentBuildsOnly) {
    auto* root = engine::GameObject::Create("Panel");
    auto* modes = Child("Mode", root)->AddComponent<engine::Dropdown>();
    modes->AddOptions(std::vector<std::string>{"Get", "Set"});
    auto* key = Child("Key", root)->AddComponent<engine::InputField>();
    auto* value = Child("Value", root)->AddComponent<engine::InputField>();
    auto* label = Child("RunLabel", root)->AddComponent<engine::Text>();
    auto* panel = root->AddComponent<online::CDPDebugPanel>();
    // The fields are wired before the first frame because the panel fills the key field as it
    // starts.
    panel->_modeDropdown = engine::Ref<engine::Dropdown>(modes);
    panel->_keyField = engine::Ref<engine::InputField>(key);
    panel->_valueField = engine::Ref<engine::InputField>(value);
    panel->_runButtonLabel = engine::Ref<engine::Text>(label);
    StepFrames(1);
    EXPECT_EQ(key->text(), "cdpState");

    // Set mode: the run button says so, the value starts empty, and Run stores the typed value.
    value->set_text("left over");
    // The value is an index into the options added above: 0 is Get and 1 is Set.
    modes->set_value(1);
    EXPECT_TRUE(panel->IsSetMode());
    EXPECT_EQ(label->text(), "Set");
    EXPECT_EQ(value->text(), "");
    key->set_text("debugKey");
    // The value is typed after the mode change, because entering Set mode empties the field; text
    // typed earlier, like "left over", would be lost.
    value->set_text("typed");
    panel->Run();
    EXPECT_EQ(StoreValue("debugKey"), "typed");
    EXPECT_EQ(tablet_->ObjectForKey("debugKey").value_or(""), "typed") << "the other device sees it";

    // Get mode shows what the store holds for the key; an empty key does nothing.
    tablet_->SetObjectForKey("from the tablet", "tabletKey");
    modes->set_value(0);
    EXPECT_FALSE(panel->IsSetMode());
    EXPECT_EQ(label->text(), "Get");
    key->set_text("tabletKey");
    panel->Run();
    EXPECT_EQ(value->text(), "from the tablet");
    key->set_text("");
    // A lookup with the empty key would overwrite this text, so finding it unchanged shows that
    // Run stopped early.
    value->set_text("kept");
    panel->Run();
    EXPECT_EQ(value->text(), "kept");

    // Outside development builds the panel hides itself and stores nothing.
    fw::BuildSettings::set_DevelopmentBuild(false);
    auto* hidden = engine::GameObject::Create("HiddenPanel");
    auto* other = hidden->AddComponent<online::CDPDebugPanel>();
    auto* otherKey = Child("Key", hidden)->AddComponent<engine::InputField>();
    auto* otherValue = Child("Value", hidden)->AddComponent<engine::InputField>();
    other->_keyField = engine::Ref<engine::InputField>(otherKey);
    other->_valueField = engine::Ref<engine::InputField>(otherValue);
    // The second panel shares the first one's dropdown, which is moved to Set next, so the build
    // switch is what keeps its Run from storing.
    other->_modeDropdown = engine::Ref<engine::Dropdown>(modes);
    modes->set_value(1);
    StepFrames(1);
    EXPECT_FALSE(hidden->activeSelf());
    otherKey->set_text("releaseKey");
    otherValue->set_text("x");
    other->Run();
    EXPECT_EQ(StoreValue("releaseKey"), "<none>");
}

// Follows the demo through its whole life: a store event raises an alert, the pressed button
// becomes the answer sent back to the store, a change from the tablet becomes a toast, and
// destroying the demo ends all of it.
TEST_F(C3CDPDebugScreensTest, TheDemoAsksWhichVersionWinsAndNamesTheUpdatedKeys) {
    auto* demo = engine::GameObject::Create("Demo")->AddComponent<online::CDPManagerDemo>();
    StepFrames(1);
    auto& alerts = sdk::NativeAlertSdk::Current();
    struct Case {
        int reason;
        const char* title;
        int button;
        int answered; // 1 REMOTE, 0 LOCAL
    };
    // The reason picks the title and the button picks the answer: button 0 is Remote and answers
    // 1, button 1 is Local and answers 0. The two rows cover both reasons and both buttons.
    const Case cases[] = {{0, "Server Change", 0, 1}, {1, "Account Change", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The count before the event is also the index of the alert about to appear, which is what
        // Press needs.
        const std::size_t before = alerts.Alerts().size();
        phone_->ReportStoreChange({"cdpState"}, c.reason);
        StepFrames(2);
        ASSERT_EQ(alerts.Alerts().size(), before + 1);
        const auto& alert = alerts.Alerts().back();
        EXPECT_EQ(alert.title, c.title);
        EXPECT_EQ(alert.message, "Please select the data version what you want to use.");
        EXPECT_EQ(alert.firstButton, "Remote");
        EXPECT_EQ(alert.secondButton, "Local");
        EXPECT_TRUE(alerts.Press(before, c.button));
        StepFrames(2);
        // Checked fatally because back() on an empty list is undefined.
        ASSERT_FALSE(phone_->Responses().empty());
        EXPECT_EQ(phone_->Responses().back(), c.answered);
    }

    // The write comes from the tablet, so this device sees it as an outside update and the toast
    // names the key.
    tablet_->SetObjectForKey("{}", "cdpState");
    StepFrames(1);
    const auto& toasts = sdk::NativeToastSdk::Current().toasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, "CDP: [cdpState] are updated.");

    // Gone, it hears nothing more.
    engine::Object::DestroyImmediate(demo->gameObject());
    // The counts are taken after the demo is destroyed, so anything added later would come from a
    // listener it left behind.
    const std::size_t alertsBefore = alerts.Alerts().size();
    const std::size_t toastsBefore = toasts.size();
    phone_->ReportStoreChange({"cdpState"}, 0);
    // This value differs from the "{}" stored above, so a listener still attached would have a
    // real change to announce.
    tablet_->SetObjectForKey("{\"a\":1}", "cdpState");
    StepFrames(2);
    EXPECT_EQ(alerts.Alerts().size(), alertsBefore);
    EXPECT_EQ(sdk::NativeToastSdk::Current().toasts().size(), toastsBefore);
}

// The switch goes off before the demo is created, because starting is when it decides whether to
// listen. The response count is checked as well as the alerts, so an answer sent without asking
// would also show.
TEST_F(C3CDPDebugScreensTest, TheDemoListensToNothingOutsideDevelopmentBuilds) {
    fw::BuildSettings::set_DevelopmentBuild(false);
    engine::GameObject::Create("Demo")->AddComponent<online::CDPManagerDemo>();
    StepFrames(1);
    const std::size_t alertsBefore = sdk::NativeAlertSdk::Current().Alerts().size();
    const std::size_t responsesBefore = phone_->Responses().size();
    phone_->ReportStoreChange({"cdpState"}, 0);
    StepFrames(2);
    EXPECT_EQ(sdk::NativeAlertSdk::Current().Alerts().size(), alertsBefore);
    EXPECT_EQ(phone_->Responses().size(), responsesBefore);
}

// Wraps a record of the given level and xp as the store carries it, with the record as JSON text.
// Each blob gets the same save time, so only level and xp can decide a recommendation.
online::GLDtoCDPData C3Blob(int level, int xp) {
    game::GameRecordData record;
    record.level = level;
    record.xp = xp;
    online::GLDtoCDPData blob;
    blob.curDataJson = json::ToJson(record);
    blob.saveTime = "01/02/2026 10:11:12";
    return blob;
}

TEST_F(C3CDPDebugScreensTest, TheConfirmPanelShowsLocalLeftRemoteRightRecommendsAndReportsTheChoice) {
    struct Case {
        const char* name;
        int localLevel, localXp, remoteLevel, remoteXp;
        bool remoteRecommended;
        bool chooseRemote;
        analytics::DDNAPopupResult reported;
    };
    // The higher level wins, then the higher xp: 7 beats 3, and at level 5 an xp of 10 beats 2. A
    // full tie recommends the remote, and that row chooses the local one, so the reported result
    // must follow the choice and not the recommendation.
    const Case cases[] = {
        {"the remote is ahead", 3, 0, 7, 0, true, true, analytics::DDNAPopupResult::Cloud},
        {"the local is ahead", 5, 10, 5, 2, false, false, analytics::DDNAPopupResult::Local},
        {"a full tie", 4, 6, 4, 6, true, false, analytics::DDNAPopupResult::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* root = engine::GameObject::Create("CDPConfirmPanel");
        // Builds one side with only the two parts the checks read, the level text and the
        // recommendation mark.
        auto makeCard = [root](const char* name) {
            engine::GameObject* card = Child(name, root);
            auto* item = card->AddComponent<online::CDPItemView>();
            item->levelText = engine::Ref<engine::Text>(Child("Level", card)->AddComponent<engine::Text>());
            item->recommendedGo = engine::Ref<engine::GameObject>(Child("Recommended", card));
            return item;
        };
        online::CDPItemView* left = makeCard("Left");
        online::CDPItemView* right = makeCard("Right");
        auto* panel = root->AddComponent<online::CDPConfirmPanel>();
        panel->m_ItemLeft = engine::Ref<online::CDPItemView>(left);
        panel->m_ItemRight = engine::Ref<online::CDPItemView>(right);
        StepFrames(1);
        EXPECT_FALSE(panel->forceHandleBackEvent) << "the back key never closes it";

        // SetData takes the remote blob first, although the local one is shown on the left;
        // swapping the arguments would swap the cards.
        panel->SetData(C3Blob(c.remoteLevel, c.remoteXp), C3Blob(c.localLevel, c.localXp));
        EXPECT_EQ(left->levelText->text(), std::to_string(c.localLevel));
        EXPECT_EQ(right->levelText->text(), std::to_string(c.remoteLevel));
        EXPECT_EQ(right->recommendedGo->activeSelf(), c.remoteRecommended);
        EXPECT_EQ(left->recommendedGo->activeSelf(), !c.remoteRecommended);

        // Back handling is switched on by hand so that the press is not ignored for that reason
        // alone; the panel must still stay open.
        panel->handleBackEvent = true;
        panel->OnBackButtonPress();
        EXPECT_FALSE(panel->isClosed());
        // Closing may destroy the panel, so a tracking reference is kept: it tests false once the
        // object is gone, and either outcome counts as closed.
        const engine::Ref<online::CDPConfirmPanel> held(panel);
        panel->UseRemoteData(c.chooseRemote);
        // The choice is read before time moves on, while the panel is sure to be there.
        EXPECT_EQ(panel->chooseRemote, c.chooseRemote);
        EXPECT_EQ(panel->m_DDNAPopupResult, c.reported);
        StepSeconds(1.0f);
        EXPECT_TRUE(!held || held->isClosed()) << "the choice closes it";
        EXPECT_EQ(game::DDNAPopupResultName(c.reported), c.chooseRemote ? "Cloud" : "Local");
    }
}

} // namespace

namespace {

// The panel gets no cards and no data here, so it must close without touching either. The
// reference is tested first because closing may already have destroyed the object.
TEST_F(C3CDPDebugScreensTest, TheConfirmPanelClosesAtOnceOutsideDevelopmentBuilds) {
    fw::BuildSettings::set_DevelopmentBuild(false);
    engine::Ref<online::CDPConfirmPanel> panel(
        engine::GameObject::Create("CDPConfirmPanel")->AddComponent<online::CDPConfirmPanel>());
    StepFrames(2);
    EXPECT_TRUE(!panel || panel->isClosed()) << "it closed as it started";
}

} // namespace
