// No debug module, switch or stored option acts in a store build, whatever its settings asset says:
// each is read once in a development build (where it acts, so the table cannot pass vacuously) and
// once in a store build, with the global switch on and every module's switch set. The reads the
// debug settings leave ungated answer the asset in both builds.
#include "debug/DebugLayer2.h"
#include "debug/ProductionModeSwitch.h"
#include "debug/tools/ProductionModePopup.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/FashionContestBuildDebugData.h"
#include "online/liveops/BEModeTypeControl.h"
#include "online/save/game/BaaSSaveDebugData.h"
#include "platform/messaging/CloudMessagingDebugData.h"
#include "platform/messaging/DDNAPushUtil.h"
#include "platform/notifications/LocalNotificationDebugData.h"
#include "platform/services/GameTapResearchControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/debug/StagingNakamaSaveData.h"
#include "studio/core/logging/LogDebugData.h"
#include "studio/core/settings/DebugSettings.h"
#include "studio/core/settings/SettingsGroup.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace storegatetest {

// Every module's switch on, as a tester's settings asset would have them.
constexpr const char* kEverySwitchOn = R"({
  "debugtools::CommonDebugData": "{\"settings\": {\"godMode\": true, \"m_IsSkipRVPopupEnabled\": true, \"m_IsFpsHudEnable\": true, \"m_IsNotificationTestModeEnabled\": true, \"m_IsSkipInterstitialEnabled\": true, \"m_IsFlurryLogEnabled\": true, \"m_IsDebugLogEnabled\": true, \"m_IsDebugPanelEnabled\": true, \"m_IsABTestDebugEnabled\": true, \"m_IsABTestRequestEnabled\": true, \"m_IsOverrideSplitOption\": true, \"m_IsSplitBinary\": true, \"m_FPSHudStartPos\": {\"x\": 0.5, \"y\": 0.25}}}",
  "debugtools::BEDebugData": "{\"settings\": {\"isEnabled\": false, \"testEnv\": true, \"qaMode\": true, \"ignoreEndTime\": true, \"textEditor\": true, \"enableLog\": true, \"logLevel\": 6}}",
  "online::BaaSSaveDebugData": "{\"settings\": {\"serverName\": \"test\", \"filterLogLevel\": 0, \"platformId\": 1, \"startSyncTimeout\": 7.0}}",
  "online::FashionContestBuildDebugData": "{\"settings\": {\"logEnable\": true, \"ABTest\": false, \"lastContestUpdateSeconds\": 33}}",
  "platform::LocalNotificationDebugData": "{\"settings\": {\"logLevel\": 0}}",
  "platform::CloudMessagingDebugData": "{\"settings\": {\"useDevApsEnv\": true, \"debugLog\": true}}",
  "platform::DDNAPushDebugData": "{\"settings\": {\"logLevel\": 0}}",
  "studio::LogDebugData": "{\"settings\": {\"level\": 6}}"
})";

// Asks a table of debug switches and stored choices the same questions in a development and in a
// store build, and expects the gated ones to fall silent in the second. SetUp fills the shared
// settings object from kEverySwitchOn and removes any access code, since a code lets a store build
// honour the stored mode. Two helpers replay what the game does at its start, clearing or renewing
// the static mode and server names so that one read does not answer for the next. The second test
// covers the access-code exception and counts the refusal warnings.
class StoreBuildDebugGateTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The access code is static, so it is cleared before and after each test; one left over
        // would make the stored-mode rows act in a store build.
        debugtools::ProductionModePopup::ResetAccessCode();
        debug_ = studio::DebugSettings::Instance();
        ASSERT_NE(debug_, nullptr);
        // Not every value is true: ABTest is false, so its row acts when UseABTest() answers
        // false, and in a store build that call has to answer true again.
        studio::SettingsUtil::OverrideFromJson(*debug_, kEverySwitchOn);
        // Set after the asset is loaded, so the load cannot change it.
        debug_->set_IsEnabled(true);
    }
    void TearDown() override {
        debugtools::ProductionModePopup::ResetAccessCode();
        fw::BuildSettings::Reset();
        EngineFixture::TearDown();
    }

    // The stored server mode as the expansion-file scene's switch reads it at its start.
    bool StoredModeTaken() {
        // The name is static and would survive from an earlier call. Emptied first, it can read
        // "staging" afterwards only if the new component took the stored mode.
        debugtools::ProductionModeSwitch::set_ModeName("");
        engine::GameObject::Create("ProductionModeSwitch")->AddComponent<debugtools::ProductionModeSwitch>();
        // The component reads the stored mode when it starts, which takes a frame.
        StepFrames(1);
        return debugtools::ProductionModeSwitch::ModeName() == "staging";
    }
    // The contest server the game would choose, and whether the layer-2 menu opens on it (with the
    // global switch off, so only the server name can open it).
    bool StagingChosenAndMenuOpen() {
        // Called for its effect on the mode name; the result is not needed here.
        StoredModeTaken();
        // GetServerName() gives the choice, and storing it makes it the current server that
        // IsAvailable() is then asked about.
        online::BaasMPServerUtil::set_ServerName(online::BaasMPServerUtil::GetServerName());
        debug_->set_IsEnabled(false);
        // Kept in a local so that the global switch can be turned on again before returning; the
        // rows that follow need it on.
        const bool open = debugtools::DebugLayer2::IsAvailable();
        debug_->set_IsEnabled(true);
        // Both have to hold: with the right server but a closed menu, or the reverse, the row does
        // not count as acting.
        return online::BaasMPServerUtil::ServerName() == "staging" && open;
    }

    studio::DebugSettings* debug_ = nullptr;
};

TEST_F(StoreBuildDebugGateTest, EveryModuleSwitchAndStoredOptionActsOnlyInADevelopmentBuild) {
    using studio::BEDebugData;
    using studio::CommonDebugData;
    // The reads are std::function objects because the stored-mode rows capture the fixture to call
    // its helpers, which a plain function pointer could not do.
    struct Row {
        const char* what;
        bool gated; // false: read the same in both builds
        std::function<bool()> acts;
    };
    // A gated row must answer true in a development build and false in a store build. A new switch
    // therefore needs a value in kEverySwitchOn that differs from its store-build answer, and a
    // read phrased so that true means "acts".
    const Row rows[] = {
        {"common: god mode", true, [] { return CommonDebugData::IsGodMode(); }},
        {"common: skip rewarded-video popup", true, [] { return CommonDebugData::IsSkipRVPopupEnabled(); }},
        {"common: frame-rate display", true, [] { return CommonDebugData::IsFpsHUDEnable(); }},
        {"common: notification test mode", true, [] { return CommonDebugData::IsNotificationTestModeEnabled(); }},
        {"common: skip interstitials", true, [] { return CommonDebugData::IsSkipInterstitialEnabled(); }},
        {"common: analytics echo", true, [] { return CommonDebugData::IsFlurryLogEnabled(); }},
        {"common: debug log", true, [] { return CommonDebugData::IsDebugLogEnabled(); }},
        {"common: debug panel", true, [] { return CommonDebugData::IsDebugPanelEnabled(); }},
        {"common: A/B-test debug popup", true, [] { return CommonDebugData::IsABTestDebugEnabled(); }},
        {"common: A/B-test requests (ungated)", false, [] { return CommonDebugData::IsABTestRequestEnabled(); }},
        {"common: split options (ungated)", false,
         [] { return CommonDebugData::OverrideSplitOption() && CommonDebugData::SplitBinaryOption(); }},
        {"common: frame-rate display place (ungated)", false,
         [] { return CommonDebugData::FPSHudStartPos().x == 0.5f; }},
        {"backend: test environment", true, [] { return BEDebugData::UseTestEnvironment(); }},
        {"backend: QA mode", true, [] { return BEDebugData::IsQAMode(); }},
        {"backend: ignore end time", true, [] { return BEDebugData::IgnoreEndTime(); }},
        {"backend: text editor", true, [] { return BEDebugData::IsTextEditor(); }},
        {"backend: log overlay", true, [] { return BEDebugData::IsLogEnabled(); }},
        {"backend: the mode loaded at start is QA", true,
         [] { return online::BEModeTypeControl::LoadBEModeType() == online::BEModeType::QA; }},
        {"backend: switched off (ungated)", false, [] { return !BEDebugData::IsEnabled(); }},
        {"backend: log level (ungated)", false, [] { return BEDebugData::LogLevel() == studio::LogLevel::TRACE; }},
        {"cloud save: the asset's server name", true,
         [] { return online::BaaSSaveDebugData::SpecifiedServerName() == "test"; }},
        {"cloud save: log filter", true,
         [] { return online::BaaSSaveDebugData::LogFilterLevel() == online::LogLevel::Verbose; }},
        {"cloud save: editor platform", true,
         [] { return online::BaaSSaveDebugData::EditorPlatformId() == online::EditorPlatformId::IOS; }},
        {"cloud save: start-up sync time-out", true,
         [] { return online::BaaSSaveDebugData::StartDataSyncTimeout() == 7.0f; }},
        {"contest: A/B test off", true, [] { return !online::FashionContestBuildDebugData::UseABTest(); }},
        {"contest: log", true, [] { return online::FashionContestBuildDebugData::LogEnable(); }},
        {"contest: update seconds (ungated)", false,
         [] { return online::FashionContestBuildDebugData::LastContestUpdateSeconds() == 33; }},
        {"local notifications: log level", true,
         [] { return platform::LocalNotificationDebugData::FilterLogLevel() == studio::LogUtil::LogLevel::Verbose; }},
        {"cloud messaging: debug log", true, [] { return platform::CloudMessagingDebugData::EnableDebugLog(); }},
        {"cloud messaging: development environment", true,
         [] { return platform::CloudMessagingDebugData::UseDevelopmentApsEnvironment(); }},
        {"push: log level", true, [] { return platform::DDNAPushDebugData::LoggingLevel() == 0; }},
        {"studio: log level", true, [] { return studio::LogDebugData::LogLevel() == studio::LogLevel::TRACE; }},
        {"survey: test mode", true, [] { return platform::GameTapResearchControl::TestModeAllowed(); }},
        {"stored server mode \"staging\"", true, [this] { return StoredModeTaken(); }},
        {"stored mode: contest server and layer-2 menu", true, [this] { return StagingChosenAndMenuOpen(); }},
        {"stored staging device id", true, [] { return online::BaasMPServerUtil::IsStagingTest(); }},
    };
    // The development pass comes first and proves that each row can act at all; without it a read
    // that is false everywhere would look gated.
    for (const bool development : {true, false}) {
        fw::BuildSettings::set_DevelopmentBuild(development);
        // What an edited or restored preferences file could hold.
        engine::PlayerPrefs::SetString(debugtools::ProductionModeSwitch::kModeKey, "staging");
        // Both stored choices are written again on each pass, so the store pass starts from the
        // same preferences whatever the first pass did to them.
        studio::StagingNakamaSaveData::Save({"staging-device-0001"});
        for (const Row& row : rows) {
            // The rows share one EXPECT line, so the trace is what names the failing switch and
            // build.
            SCOPED_TRACE(std::string(row.what) + (development ? " in a development build" : " in a store build"));
            // For god mode, which is gated, this expects true in development and false || false,
            // so false, in a store build. For the ungated contest seconds the store build gives
            // false || true, so the asset's 33 must still be read.
            EXPECT_EQ(row.acts(), development || !row.gated);
        }
    }
}

TEST_F(StoreBuildDebugGateTest, AStoreBuildWithAnAccessCodeKeepsTheStoredModeAndOneWithoutLogsTheRefusalOnce) {
    fw::BuildSettings::set_DevelopmentBuild(false);
    // SetUp has removed the access code, so this is a store build with stored choices and nothing
    // that entitles it to use them.
    engine::PlayerPrefs::SetString(debugtools::ProductionModeSwitch::kModeKey, "staging");
    studio::StagingNakamaSaveData::Save({"staging-device-0001"});
    EXPECT_FALSE(StoredModeTaken());
    // Each read is made twice, to show that the refusal holds on a repeat and to give the log a
    // chance to repeat itself.
    EXPECT_FALSE(StoredModeTaken());
    EXPECT_FALSE(online::BaasMPServerUtil::IsStagingTest());
    EXPECT_FALSE(online::BaasMPServerUtil::IsStagingTest());
    int refusals = 0;
    for (const std::string& line : LogMessages(engine::LogType::Warning)) {
        // Adds one for each warning that contains "is ignored"; other warnings do not affect the
        // count.
        refusals += line.find("is ignored") != std::string::npos ? 1 : 0;
    }
    // Four refused reads would give four lines if each one logged; two shows that each kind is
    // reported just once.
    EXPECT_EQ(refusals, 2) << "one line for the mode, one for the device id, each once";
    EXPECT_EQ(engine::PlayerPrefs::GetString(debugtools::ProductionModeSwitch::kModeKey), "staging")
        << "ignored, not deleted";

    // A build with a staging access code: the tester's stored choice holds, as in any build.
    debugtools::ProductionModePopup::SetAccessCodeHash("salt", std::string(64, 'a'));
    // The hash is simply 64 letters "a" and no code is typed in: having a hash set is enough for
    // the stored choices to count. Without it the two checks below would say nothing, hence the
    // ASSERT.
    ASSERT_TRUE(debugtools::ProductionModePopup::HasAccessCode());
    // The preferences are the ones refused above and were not written again, so the access code
    // alone makes the difference. StoredModeTaken empties the mode name first, so this is a fresh
    // read.
    EXPECT_TRUE(StoredModeTaken());
    EXPECT_TRUE(online::BaasMPServerUtil::IsStagingTest());
}

} // namespace storegatetest
