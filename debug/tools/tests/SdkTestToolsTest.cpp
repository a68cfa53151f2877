// The SDK test tools of the layer-2 menu against the SDK stand-ins: the monitoring popup's calls,
// the survey panel's currency buttons and test-device toggle, and the remote-configuration panel.
#include "debug/DebugLayer2.h"
#include "debug/GameFirebaseRemoteConfigTest.h"
#include "debug/tools/DebugLayer2Button.h"
#include "debug/tools/EmbraceDebugPopup.h"
#include "debug/tools/GameTapResearchTest.h"
#include "framework/core/logging/ServerLoggerProvider.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/MWAnalyticsRemoteConfig.h"
#include "platform/services/GameTapResearchControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/sdk/MonitoringSdk.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"
#include "runtime/sdk/SurveyPanelSdk.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using debugtools::DebugLayer2;
using debugtools::DebugLayer2Button;

// Invokes the click events of the layer-2 menu's SDK tools and compares the calls the SDK objects
// record, the button labels, the stored preferences and the log with what is expected. The fixture
// starts from a development build with the global debug switch on and an empty menu configuration.
// A tool is set up with Register or Init before OpenMenu, and its buttons are then found by label
// or through the panel's fields. The SDK objects are shared and reached through Current(), so a
// test clears their record where earlier calls would blur a check.
class SdkTestToolsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        // These values are set after the base SetUp, so it cannot overwrite them before the test
        // body starts.
        fw::BuildSettings::set_DevelopmentBuild(true);
        SetDebug(true);
        // The configuration is static. Layers left by an earlier test would show in the menu and
        // break the exact list the remote-configuration test compares.
        DebugLayer2::Config::Clear();
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
    // Changes the shared settings instance, so a test that switches it off must switch it on again
    // before it relies on a click.
    static void SetDebug(bool on) { studio::DebugSettings::Instance()->set_IsEnabled(on); }
    // Opens the menu and answers the menu's buttons by label.
    DebugLayer2* OpenMenu() {
        DebugLayer2* menu = DebugLayer2::Create();
        // An ASSERT cannot be used in a function that returns a value, so a null menu is recorded
        // as a failure here and still returned.
        EXPECT_NE(menu, nullptr);
        // The new menu needs frames to start and build its entries; before that MenuButton has no
        // buttons to find.
        StepFrames(2);
        return menu;
    }
    // Compares the whole label and returns the first match. A button that changes its label must
    // therefore be looked up once and kept, as the test-device toggle is.
    static DebugLayer2Button* MenuButton(DebugLayer2* menu, const std::string& label) {
        for (DebugLayer2Button* b : menu->GetComponentsInChildren<DebugLayer2Button>()) {
            if (b->Text() == label) {
                return b;
            }
        }
        ADD_FAILURE() << "no button " << label;
        return nullptr;
    }
    // Raises the click event directly, so neither a canvas nor a screen position is needed.
    static void Click(engine::Button* button) { button->onClick().Invoke(); }
    static void Click(DebugLayer2Button* button) { Click(button->GetComponent<engine::Button>()); }
    static std::string Label(engine::Button* button) {
        return button->GetComponentInChildren<engine::Text>(true)->text();
    }
};

TEST_F(SdkTestToolsTest, TheMonitoringPopupRestartsTheServiceAndTogglesMomentsAndViews) {
    sdk::MonitoringSdk& sdk = sdk::MonitoringSdk::Current();
    debugtools::EmbraceDebugPopup::Register();
    DebugLayer2* menu = OpenMenu();
    Click(MenuButton(menu, "EmbraceDebug"));
    auto* popup = engine::Object::FindObjectOfType<debugtools::EmbraceDebugPopup>();
    ASSERT_NE(popup, nullptr);
    StepFrames(1);
    // Checked before any button of the popup is clicked: by now the service has to be running with
    // integration testing off.
    EXPECT_TRUE(sdk.IsStarted());
    EXPECT_FALSE(sdk.integrationTesting());

    // One button both starts and ends a moment. The first click starts moment 1, the second ends
    // it and the third starts moment 2, which stays open, so the label reads "moment 2" and
    // InMoment() is true.
    Click(popup->m_MomentStart.get());
    Click(popup->m_MomentStart.get());
    Click(popup->m_MomentStart.get());
    EXPECT_EQ(Label(popup->m_MomentStart.get()), "moment 2");
    EXPECT_TRUE(popup->InMoment());
    // Views have a counter of their own: the first view is "Moment 1" although moment 2 is
    // running. The second click ends it and changes the label to "view end".
    Click(popup->m_ViewStart.get());
    EXPECT_EQ(Label(popup->m_ViewStart.get()), "Moment 1");
    Click(popup->m_ViewStart.get());
    EXPECT_EQ(Label(popup->m_ViewStart.get()), "view end");
    Click(popup->m_ButtonBreadcrumb.get());
    Click(popup->m_ButtonStop.get());
    EXPECT_EQ(Label(popup->m_ButtonStop.get()), "EndAppStartup");
    Click(popup->m_ButtonCrash.get());
    // Eight clicks give eight entries in click order, so an extra, missing or swapped call fails,
    // as would any call left in the record from opening the popup.
    EXPECT_EQ(sdk.Calls(), (std::vector<std::string>{
                               "StartMoment(moment 1,1)", "EndMoment(moment 1)", "StartMoment(moment 2,2)",
                               "StartView(Moment 1)", "EndView(Moment 1)",
                               "AddBreadcrumb(a test breadcrumb message)", "EndAppStartup", "Crash"}));
    ExpectLogContains("EmbraceDebugPopup:moment start - moment 2");
    ExpectLogContains("EmbraceDebugPopup:view end - Moment 1");
    ExpectLogContains("EmbraceDebugPopup:Embrace.Instance.Crash();");

    sdk.ClearCalls();
    struct Case {
        engine::Button* button;
        const char* call;
        const char* log;
    };
    const Case cases[] = {
        {popup->m_ButtonLogInfo.get(),
         "LogMessage(Info,Log Info Message: ", "EmbraceDebugPopup:Log Info Message: "},
        {popup->m_ButtonLogWarning.get(),
         "LogMessage(Warning,Log Warning Message: ", "EmbraceDebugPopup:Log Warning Message: "},
        {popup->m_ButtonError.get(),
         "LogMessage(Error,Log Error Message: ", "EmbraceDebugPopup:Log Error Message: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Click(c.button);
        // Stops the test before back() is called on an empty vector, which would be undefined
        // behaviour.
        ASSERT_FALSE(sdk.Calls().empty());
        EXPECT_TRUE(sdk.Calls().back().starts_with(c.call)) << sdk.Calls().back();
        // Only the start and the end of the entry are compared; the message text between them is
        // left open.
        EXPECT_TRUE(sdk.Calls().back().ends_with(",time=time;)")) << sdk.Calls().back();
        ExpectLogContains(c.log);
    }

    // With the debug tools off, a click does nothing.
    sdk.ClearCalls();
    // The popup is already open here, so this shows that the switch is read at each click and not
    // just when the popup is made.
    SetDebug(false);
    Click(popup->m_ButtonCrash.get());
    EXPECT_TRUE(sdk.Calls().empty());
    // Switched on again before Close, because that click has to act.
    SetDebug(true);
    Click(popup->m_ButtonClose.get());
    StepFrames(1);
    EXPECT_EQ(engine::Object::FindObjectOfType<debugtools::EmbraceDebugPopup>(), nullptr);
}

TEST_F(SdkTestToolsTest, TheSurveyPanelPlaysPlacementsInTestModeAndTogglesTheTestDevice) {
    platform::GameTapResearchControl& control = *platform::GameTapResearchControl::Instance();
    sdk::SurveyPanelSdk& sdk = sdk::SurveyPanelSdk::Current();
    // Stored before the menu is built, because the toggle takes its label from it: with 1 it reads
    // "Remove Test Devices", the label looked up below.
    engine::PlayerPrefs::SetInt(debugtools::GameTapResearchTest::kTestDevicesKey, 1);
    control.Init();
    // Gem has a survey wall and Coin has none, while Energy gets no placement at all. These are
    // the three outcomes the table below expects.
    sdk.RaisePlacementReady({"p-gem", "Gem", 0, true, 10});
    sdk.RaisePlacementReady({"p-coin", "Coin", 0, false, 10});
    sdk.ClearCalls();

    DebugLayer2* menu = OpenMenu();
    struct Case {
        const char* currency;
        const char* log;
        bool shown;
    };
    const Case cases[] = {
        {"Gem", "TapResearchTestTest : {\"placementIdentifier\":\"p-gem\"", true},
        {"Coin", "TapResearchTestTest : Coin - p-coin IsSurveyWallAvailable = false", false},
        {"Energy", "TapResearchTestTest : don't have Energy placement", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        sdk.ClearCalls();
        // Set back in each round, so the check after the click proves that this click turned test
        // mode on, even when no wall can be shown.
        control.IsTestMode = false;
        Click(MenuButton(menu, c.currency));
        EXPECT_TRUE(control.IsTestMode);
        ExpectLogContains(c.log);
        EXPECT_EQ(sdk.Calls(),
                  c.shown ? std::vector<std::string>{"ShowSurveyWall(p-gem)"} : std::vector<std::string>{});
    }

    DebugLayer2Button* toggle = MenuButton(menu, "Remove Test Devices");
    ASSERT_NE(toggle, nullptr);
    Click(toggle);
    EXPECT_EQ(toggle->Text(), "Set Test Devices");
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(debugtools::GameTapResearchTest::kTestDevicesKey, -1), 0);
    Click(toggle);
    EXPECT_EQ(toggle->Text(), "Remove Test Devices");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(debugtools::GameTapResearchTest::kTestDevicesKey, -1), 1);

    // Closing the menu ends the test mode, so later survey rewards no longer close menus.
    menu->m_ButtonClose->onClick().Invoke();
    StepFrames(1);
    EXPECT_FALSE(control.IsTestMode);
    // Opens a fresh menu after test mode has ended, so the reward raised next has a menu it could
    // close.
    DebugLayer2::Open();
    sdk.RaiseRewardCollection({{"t1", "gems", "p-gem", 5}});
    EXPECT_TRUE(DebugLayer2::IsOpen());
}

TEST_F(SdkTestToolsTest, TheRemoteConfigPanelReadsKeyPathsAndOffersTheFirstKeyToTheCacheAfterAFetch) {
    const std::filesystem::path resources = tempRoot() / "Resources";
    std::filesystem::create_directories(resources);
    // The keys file lists just "late" and is in place before Init runs.
    engine::File::WriteAllText((resources / "MWAnalyticsRemoteConfigKeys.json").string(),
                               R"({"keys": ["late"]})");
    engine::Resources::set_root(resources.string());
    std::vector<std::string> fcLog;
    const auto token =
        fw::FCDebug::SubscribeOnLogAction([&](const std::string& line) { fcLog.push_back(line); });
    sdk::PublisherAnalyticsSdk& sdk = sdk::PublisherAnalyticsSdk::Current();
    game::MWAnalyticsRemoteConfig& config = game::MWAnalyticsRemoteConfig::Instance();
    config.Init();
    // The repeated call shows what a second Init leaves behind: the list below expects
    // "layer2_remoteconfig" once.
    config.Init();
    ExpectLogContains("RemoteConfigTest - Register OnRemoteValueProviderReadyEvent");
    EXPECT_EQ(
        DebugLayer2::Config::Layers(),
        (std::vector<std::string>{"layer2_ChildPrefabs", "layer2_ChildPrefabs", "layer2_remoteconfig"}));

    DebugLayer2* menu = OpenMenu();
    auto* panel = engine::Object::FindObjectOfType<debugtools::GameFirebaseRemoteConfigTest>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(debugtools::GameFirebaseRemoteConfigTest::m_remoteConfig(), &config);
    EXPECT_TRUE(debugtools::GameFirebaseRemoteConfigTest::keys().empty());

    panel->m_Input->set_text("late,b");
    // The input is a path: "late" is the remote key and "b" a member of its JSON value. With no
    // value yet, the answer is 0.
    Click(panel->btn_GetLong.get());
    ExpectLogContains("RemoteConfigTest : GetLong - 0");
    EXPECT_TRUE(debugtools::GameFirebaseRemoteConfigTest::keys().empty()) << "no fetch yet: nothing offered";

    sdk.SetRemoteValue("late", R"({"b": 7, "c": {"d": true}})");
    sdk.CompleteFetch(true);
    ExpectLogContains("RemoteConfigTest - OnRemoteFetchCompletedEvent : True");
    EXPECT_TRUE(debugtools::GameFirebaseRemoteConfigTest::FetchSuccess());
    // Drops the lines logged before the fetch, so those expected next come from later reads.
    ClearLog();
    Click(panel->btn_GetLong.get());
    ExpectLogContains("RemoteConfigTest : GetLong - 7");
    // Just the first part of the path, "late", is in the list, not "late,b".
    EXPECT_EQ(debugtools::GameFirebaseRemoteConfigTest::keys(), std::vector<std::string>{"late"});
    panel->m_Input->set_text("late,c,d");
    Click(panel->btn_GetBool.get());
    ExpectLogContains("RemoteConfigTest : GetBool - True");
    panel->m_Input->set_text("late,c");
    Click(panel->btn_GetJson.get());
    ExpectLogContains("RemoteConfigTest : GetJson - {\"d\":true}");
    // Offered once: newer remote values wait for the next fetch.
    sdk.SetRemoteValue("late", R"({"b": 8})");
    panel->m_Input->set_text("late,b");
    Click(panel->btn_GetLong.get());
    ExpectLogContains("RemoteConfigTest : GetLong - 7");

    Click(MenuButton(menu, "IsRemoteFetchSuccess"));
    Click(MenuButton(menu, "IsRemoteFetchComplete"));
    Click(MenuButton(menu, "RemoteValueDictionary"));
    // The dictionary still shows b as 7, although the remote value was set to 8 with no new fetch.
    EXPECT_EQ(fcLog, (std::vector<std::string>{"RemoteConfigTest - IsRemoteFetchSuccess : True",
                                               "RemoteConfigTest - IsRemoteFetchComplete : True",
                                               "RemoteConfigTest - GetRemoteValueDictionary : "
                                               "{\"late\":{\"b\":7,\"c\":{\"d\":true}}}"}));
    // Ends the subscription before fcLog goes out of scope, since the callback holds a reference
    // to it.
    fw::FCDebug::UnsubscribeOnLogAction(token);
}

} // namespace
