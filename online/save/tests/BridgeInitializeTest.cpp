// The bridge's initialisation as the game's module manager runs it: the client logger takes its
// levels from the debug settings, the platform the editor imitates chooses whether the remote
// configuration is loaded, and the debug overlay on the bridge shows where that configuration came
// from.

#include "analytics/tests/CampaignSupport.h"
#include "online/save/BaaSSaveBridge.h"
#include "online/save/game/BaaSConfigPrefs.h"
#include "online/save/game/BaaSSaveDebugData.h"
#include "online/save/game/BaaSSaveInfoGUI.h"
#include "online/save/tests/BridgeTestSupport.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

using online::BaaSSaveBridge;
using online::LogLevel;

class BridgeInitializeTest : public bridgetest::CloudGameFixture {
protected:
    void TearDown() override {
        engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
        bridgetest::CloudGameFixture::TearDown();
    }
};

TEST_F(BridgeInitializeTest,
       TheDebugSettingsGiveTheLogLevelsAndTheImitatedPlatformLoadsTheRemoteConfiguration) {
    // An earlier run recorded a configuration; the campaign engine never answers this time.
    engine::PlayerPrefs::SetString(online::BaaSConfigPrefs::PREFS_KEY_GROUP, "E0|V0");
    engine::PlayerPrefs::SetString(online::BaaSConfigPrefs::PREFS_KEY_FEATURES, "Authentication");
    analyticstest::StartCampaign(true, nullptr);
    online::BaaSSaveDebugData::Settings* debug = online::BaaSSaveDebugData::Editable();
    ASSERT_NE(debug, nullptr);
    debug->filterLogLevel = LogLevel::Verbose;
    debug->upgradeLogLevel = LogLevel::Info;
    debug->upgradeLogOnEditor = true;
    debug->platformId = online::EditorPlatformId::IOS;
    studio::DebugSettings::Instance()->set_IsEnabled(true);
    engine::Application::set_platform(engine::RuntimePlatform::LinuxEditor);
    ASSERT_EQ(BaaSSaveBridge::CurrentPlatformId(), "ios");

    auto init = BaaSSaveBridge::InitializeAsync("local");
    StepSeconds(5.0f);
    EXPECT_FALSE(BaaSSaveBridge::IsInitialized()) << "the remote configuration is still awaited";
    StepSeconds(2.0f);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    ASSERT_TRUE(BaaSSaveBridge::IsInitialized());

    online::Logger& logger = online::BaaSManager::Instance()->Logger();
    EXPECT_EQ(logger.FilterLevel(), LogLevel::Verbose);
    EXPECT_EQ(logger.UpgradeLevel(), 1);
    auto* overlay = BaaSSaveBridge::Instance()->gameObject()->GetComponent<online::BaaSSaveInfoGUI>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Info("[RemoteConfig]"), "E0|V0 [record]");
    EXPECT_TRUE(manager->IsAuthenticationEnabled());
    EXPECT_FALSE(manager->IsDataSyncEnabled()) << "the recorded configuration is in force";
}

TEST_F(BridgeInitializeTest, WithTheDebugSwitchOffOnlyErrorsAreLoggedAndTheOverlayShowsNoSource) {
    online::BaaSSaveDebugData::Settings* debug = online::BaaSSaveDebugData::Editable();
    ASSERT_NE(debug, nullptr);
    debug->filterLogLevel = LogLevel::Verbose;
    debug->platformId = online::EditorPlatformId::IOS;
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    engine::Application::set_platform(engine::RuntimePlatform::LinuxEditor);

    auto init = BaaSSaveBridge::InitializeAsync("local");
    ASSERT_TRUE(StepUntil([&init] { return init.IsCompleted(); }));
    ASSERT_TRUE(BaaSSaveBridge::IsInitialized());
    online::Logger& logger = online::BaaSManager::Instance()->Logger();
    EXPECT_EQ(logger.FilterLevel(), LogLevel::Error);
    EXPECT_EQ(logger.UpgradeLevel(), 0);
    auto* overlay = BaaSSaveBridge::Instance()->gameObject()->GetComponent<online::BaaSSaveInfoGUI>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Info("[RemoteConfig]"), "") << "the \"gp\" platform loads no remote configuration";
    EXPECT_FALSE(online::BaaSSaveInfoGUI::IsShown());
    logger.set_FilterLevel(LogLevel::Verbose);
}

} // namespace

// The program quits while the cloud save's start-up runs: the bridge goes with the scene, and the
// start-up's last step, which reports its result, comes after. Its reports are dropped, not sent
// through a bridge that no longer exists.
TEST_F(BridgeInitializeTest, ReportsThatComeAfterTheBridgeIsGoneAreDropped) {
    auto init = BaaSSaveBridge::InitializeAsync("local");
    ASSERT_TRUE(StepUntil([&init] { return init.IsCompleted(); }));
    ASSERT_NE(BaaSSaveBridge::Instance(), nullptr);
    engine::Object::Destroy(BaaSSaveBridge::Instance()->gameObject());
    StepFrames(1);
    ASSERT_EQ(BaaSSaveBridge::Instance(), nullptr);

    EXPECT_EQ(BaaSSaveBridge::Analytics(), nullptr);
    BaaSSaveBridge::MarkStartupTimeout();
    BaaSSaveBridge::SendStartupResultEvent(online::StartUpStatus::Completed, online::SummaryStatus::Self, 1.5f);
    BaaSSaveBridge::SendServerActionSyncEvent(true);
    BaaSSaveBridge::ResetAnalytics();
    EXPECT_FALSE(BaaSSaveBridge::IsStartupTimeoutMarked());
}
