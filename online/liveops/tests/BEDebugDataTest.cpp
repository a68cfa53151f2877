// The backend's debug switches: which are gated by the global debug switch, and the notes of the
// debug status.
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/debug/BEDebugStatus.h"
#include "online/liveops/BEClassTime.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "testing/engine/EngineFixture.h"

#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

using studio::BEDebugData;

// Sets the debug switches of the backend, reads them back and compares the text of the debug
// status. SetUp marks the build as a development build once the engine fixture is up, and TearDown
// takes that back before the fixture goes down. The switch tests write fields through
// EditableSettings and read them through the static getters of BEDebugData, flipping the global
// switch of DebugSettings in between. The status test fills the shared BEDebugStatus instance and
// compares whole strings, so the order of its calls is part of what it expects.
class BEDebugDataTest : public hftest::EngineFixture {
protected:
    // The debug switches act in development builds only.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
    }
    // The development flag is static state, so without the reset it would reach tests that run
    // later in the same process.
    void TearDown() override {
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
};

TEST_F(BEDebugDataTest, WithoutTheModuleTheBackendRunsAndNoDebugSwitchIsOn) {
    EXPECT_TRUE(BEDebugData::IsEnabled());
    EXPECT_FALSE(BEDebugData::IsQAMode());
    EXPECT_FALSE(BEDebugData::IsLogEnabled());
    EXPECT_EQ(BEDebugData::LogLevel(), studio::LogLevel::INFO);
}

TEST_F(BEDebugDataTest, TheGlobalSwitchGatesEverySwitchButIsEnabled) {
    auto* s = BEDebugData::EditableSettings();
    ASSERT_NE(s, nullptr);
    // The first test reads true here without the module, so the false expected below can only come
    // from this field, even while the global switch is off.
    s->isEnabled = false;
    s->testEnv = s->qaMode = s->ignoreEndTime = s->textEditor = s->enableLog = true;
    s->logLevel = 42;
    studio::DebugSettings::Instance()->set_IsEnabled(false);
    EXPECT_FALSE(BEDebugData::IsEnabled()) << "not gated";
    for (bool on : {BEDebugData::UseTestEnvironment(), BEDebugData::IsQAMode(), BEDebugData::IgnoreEndTime(),
                    BEDebugData::IsTextEditor(), BEDebugData::IsLogEnabled()}) {
        EXPECT_FALSE(on);
    }
    EXPECT_EQ(BEDebugData::LogLevel(), studio::LogLevel::INFO) << "an out-of-range level reads as INFO";
    studio::DebugSettings::Instance()->set_IsEnabled(true);
    // The braced list calls the getters when it is built, so it has to be written again after the
    // flip; the fields themselves have not changed since the first loop.
    for (bool on : {BEDebugData::UseTestEnvironment(), BEDebugData::IsQAMode(), BEDebugData::IgnoreEndTime(),
                    BEDebugData::IsTextEditor(), BEDebugData::IsLogEnabled()}) {
        EXPECT_TRUE(on);
    }
}

TEST_F(BEDebugDataTest, TheStatusListsItsFieldsAndTheNotesByCategory) {
    auto& status = studio::BEDebugStatus::Instance();
    status.EventJsonDownloadState = "download start";
    status.CampaignInitialized = true;
    EXPECT_EQ(status.GetLog(), "EventJsonDownloadState = download start\nCampaignInitialized = True\n"
                               "RequestJsonComplete = False\nRequestDDNAComplete = False\nNoAds = False\ntime = \n");
    status.categoryLog.Add("LoadJson", "a");
    status.categoryLog.Add("EventTrigger", "b");
    // Stopped at once, so the time in the expected text is 0 ms. The note joins LoadJson although
    // EventTrigger was opened in between: categories stand in the order of first use.
    online::BEClassTime timing("step");
    timing.Stop();
    status.categoryLog.AddTime("LoadJson", timing);
    EXPECT_EQ(status.categoryLog.ToString(), "LoadJson:\n    a\n    step: 0 ms\nEventTrigger:\n    b\n");
}

} // namespace
