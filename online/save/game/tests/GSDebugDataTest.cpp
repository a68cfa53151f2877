// The cloud save's debug switches, which count only while the debug settings' global switch is on,
// the platform the bridge reports for them, and the debug overlay that shows the remote
// configuration's source while the client logs Info lines.

#include "online/client/BaaSManager.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/game/BaaSSaveDebugData.h"
#include "online/save/game/BaaSSaveInfoGUI.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using online::BaaSSaveDebugData;
using online::EditorPlatformId;
using online::LogLevel;

// Fills the shared debug data with known values, then turns the debug switch and the platform and
// checks what the static getters answer. The getters look at the switch, the settings and the
// platform when called, so a change counts from the next call on. With the switch off they give
// fixed defaults whatever the settings hold. The overlay's tests further down have their own
// fixture and read the recorded drawing calls instead.
class GSDebugDataTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        settings = BaaSSaveDebugData::Editable();
        ASSERT_NE(settings, nullptr);
        // The server, log levels, platform and timeout all differ from the switched-off answers,
        // for example "qa" against "pro" and 5 seconds against 2, so a value that slips past the
        // switch is noticed.
        settings->serverName = "qa";
        settings->filterLogLevel = LogLevel::Verbose;
        settings->upgradeLogLevel = LogLevel::Warning;
        settings->upgradeLogOnEditor = false;
        settings->platformId = EditorPlatformId::IOS;
        settings->startSyncTimeout = 5.0f;
    }
    void TearDown() override {
        // The platform outlives a test, so it is set back to a player, where the editor's special
        // rules do not apply.
        engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
        hftest::EngineFixture::TearDown();
    }
    static void DebugSwitch(bool on) { studio::DebugSettings::Instance()->set_IsEnabled(on); }

    BaaSSaveDebugData::Settings* settings = nullptr;
};

TEST_F(GSDebugDataTest, TheValuesCountOnlyWhileTheDebugSwitchIsOn) {
    struct Case {
        const char* name;
        bool on;
        std::string serverName; // the payload's
        std::string server;
        LogLevel filter;
        LogLevel upgrade;
        EditorPlatformId platform;
        float timeout;
    };
    // Off gives the defaults even with "qa" filled in. On gives the settings' values, except that
    // an empty server name becomes "test" and not the "pro" used when off.
    const std::vector<Case> cases = {
        {"off", false, "qa", "pro", LogLevel::Error, LogLevel::Verbose, EditorPlatformId::NotSet, 2.0f},
        {"on", true, "qa", "qa", LogLevel::Verbose, LogLevel::Warning, EditorPlatformId::IOS, 5.0f},
        {"on without a server name", true, "", "test", LogLevel::Verbose, LogLevel::Warning,
         EditorPlatformId::IOS, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DebugSwitch(c.on);
        settings->serverName = c.serverName;
        EXPECT_EQ(BaaSSaveDebugData::SpecifiedServerName(), c.server);
        EXPECT_EQ(BaaSSaveDebugData::LogFilterLevel(), c.filter);
        EXPECT_EQ(BaaSSaveDebugData::LogUpgradeLevel(), c.upgrade);
        EXPECT_EQ(BaaSSaveDebugData::EditorPlatformId(), c.platform);
        EXPECT_FLOAT_EQ(BaaSSaveDebugData::StartDataSyncTimeout(), c.timeout);
    }
}

// In the editor the upgrade level needs a second consent: with upgradeLogOnEditor off it stays at
// Verbose, as if the debug switch were off. On a player that flag does not matter.
TEST_F(GSDebugDataTest, TheEditorUpgradesLogLinesOnlyWhenTheSettingsSaySo) {
    DebugSwitch(true);
    engine::Application::set_platform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_EQ(BaaSSaveDebugData::LogUpgradeLevel(), LogLevel::Verbose);
    settings->upgradeLogOnEditor = true;
    EXPECT_EQ(BaaSSaveDebugData::LogUpgradeLevel(), LogLevel::Warning);
}

TEST_F(GSDebugDataTest, ThePlatformIdFollowsTheDeviceAndInTheEditorTheDebugSettings) {
    struct Case {
        engine::RuntimePlatform platform;
        bool on;
        EditorPlatformId imitated;
        const char* id;
    };
    // The device rows imitate the opposite platform and must ignore it. In the editor only a
    // chosen IOS with the switch on gives "ios"; a switch that is off or a platform that is not
    // set falls back to "gp".
    const std::vector<Case> cases = {
        {engine::RuntimePlatform::Android, true, EditorPlatformId::IOS, "gp"},
        {engine::RuntimePlatform::IPhonePlayer, true, EditorPlatformId::GooglePlay, "ios"},
        {engine::RuntimePlatform::LinuxEditor, true, EditorPlatformId::IOS, "ios"},
        {engine::RuntimePlatform::LinuxEditor, false, EditorPlatformId::IOS, "gp"},
        {engine::RuntimePlatform::LinuxEditor, true, EditorPlatformId::GooglePlay, "gp"},
        {engine::RuntimePlatform::LinuxEditor, true, EditorPlatformId::NotSet, "gp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::RuntimePlatformName(c.platform)) + (c.on ? " on " : " off ") +
                     std::to_string(static_cast<int>(c.imitated)));
        engine::Application::set_platform(c.platform);
        DebugSwitch(c.on);
        settings->platformId = c.imitated;
        EXPECT_EQ(online::BaaSSaveBridge::CurrentPlatformId(), c.id);
    }
}

class GSInfoGUITest : public hftest::EngineFixture {
protected:
    // Returns the first box drawn, or null when there is none, which is how a hidden overlay
    // shows. The pointer leads into the recorder's list, so it is used before the next frame is
    // stepped.
    const engine::GUICall* DrawnBox() {
        for (const engine::GUICall& call : engine::GUIRecorder::Get().calls()) {
            if (call.control == "Box") {
                return &call;
            }
        }
        return nullptr;
    }
};

TEST_F(GSInfoGUITest, TheOverlayShowsItsInfosAtTheTopRightWhileInfoLinesAreLogged) {
    engine::Screen::SetResolution(1920, 1080, false);
    auto* overlay = engine::GameObject::Create("Bridge")->AddComponent<online::BaaSSaveInfoGUI>();
    overlay->SetInfo("[RemoteConfig]", "E|V [record]");
    overlay->SetInfo("[Other]", "second");
    // Setting a known key again replaces its text and keeps its place: "E|V" takes over the first
    // line and "second" stays below it.
    overlay->SetInfo("[RemoteConfig]", "E|V");
    online::Logger& logger = online::BaaSManager::Instance()->Logger();

    logger.set_FilterLevel(LogLevel::Info);
    StepFrames(1);
    const engine::GUICall* box = DrawnBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text, "E|V\nsecond\n") << "the texts in the keys' first order, without the keys";
    EXPECT_EQ(overlay->TextStyle().fontSize, 22);
    // The box touches the right edge when its left side plus its width equals the screen's 1920.
    EXPECT_FLOAT_EQ(box->rect.x + box->rect.width, 1920.0f);
    EXPECT_FLOAT_EQ(box->rect.y, 0.0f);

    // The overlay follows the logger's filter on each frame, so raising the level above Info hides
    // it without any call to the overlay.
    for (LogLevel hidden : {LogLevel::Warning, LogLevel::Error}) {
        logger.set_FilterLevel(hidden);
        StepFrames(1);
        EXPECT_EQ(DrawnBox(), nullptr) << online::LogLevelName(hidden);
    }
    // The size follows the screen's height, 22 at 1080 and 16 at 600.
    EXPECT_EQ(online::BaaSSaveInfoGUI::FontSizeFor(600), 16);
    // The logger belongs to the shared manager, so the filter is not left at Error.
    logger.set_FilterLevel(LogLevel::Info);
}

} // namespace
