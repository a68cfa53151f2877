// A store build leaves the development tools' traces alone: a backend mode of "QA" stored by a
// development build reads as Live, the clock cheat's stored offset is ignored, and analytics events
// are not echoed whatever the echo option or the debug switch says; each refusal is logged once. A
// stored Staging mode (the testers' way) is still obeyed.
#include "analytics/MirraFlurry.h"
#include "studio/core/debug/CommonDebugData.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "online/liveops/BEModeTypeControl.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace storebuildtest {

using online::BEModeType;
using online::BEModeTypeControl;

// A goods world in which the debug settings and their analytics echo switch are already on. Each
// test then picks the build kind itself, so whatever differs between the tests comes from that
// choice.
class StoreBuildSwitchesTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        ASSERT_NE(debug, nullptr);
        // The module has to be added before the next line, which reads its settings through
        // SettingsInstance().
        debug->AddModule(std::make_unique<studio::CommonDebugData>());
        studio::CommonDebugData::SettingsInstance()->m_IsFlurryLogEnabled = true;
        debug->set_IsEnabled(true);
    }
    // The echo option and the build kind are static and outlive the fixture, so they are put back
    // here for the next test.
    void TearDown() override {
        analytics::MirraFlurry::set_DebugLog(false);
        fw::BuildSettings::Reset();
        GoodsWorldTest::TearDown();
    }
    // Counts log lines that contain the text; a line holding it twice still counts once.
    std::size_t LinesWith(const std::string& text) {
        std::size_t count = 0;
        for (const auto& line : log().Lines()) {
            count += line.message.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    bool Echoed() {
        // Clears the log first, so an echo left by an earlier event cannot answer for this one.
        // Checks on older log lines therefore have to come before a call to Echoed.
        ClearLog();
        analytics::MirraFlurry::LogEventDeltaDNA("levelUp", {{"userLevel", 3}});
        return LinesWith("MirraFlurry->LogEventDeltaDNA: levelUp") > 0;
    }
};

TEST_F(StoreBuildSwitchesTest, AStoreBuildShowsNoneOfTheDevelopmentSwitches) {
    // One day, 24 * 3600 = 86400 s, the number the log line below must show.
    record().set_timeOffset(24 * 3600);
    engine::PlayerPrefs::SetString(BEModeTypeControl::kPrefsKey, "QA");
    // With the switch from SetUp both echo sources are now on, the strongest case for a store
    // build to refuse.
    analytics::MirraFlurry::set_DebugLog(true);
    fw::BuildSettings::set_DevelopmentBuild(false);
    ClearLog();

    EXPECT_EQ(BEModeTypeControl::LoadBEModeType(), BEModeType::Live);
    // Loaded a second time on purpose: the mode must stay Live while the refusal is not logged
    // again.
    EXPECT_EQ(BEModeTypeControl::LoadBEModeType(), BEModeType::Live);
    EXPECT_EQ(LinesWith("stored backend mode \"QA\" is not used by a store build"), 1u) << "logged once";
    EXPECT_EQ(engine::PlayerPrefs::GetString(BEModeTypeControl::kPrefsKey), "QA")
        << "what a development build stored is left for it";

    // An obeyed offset would give about 86400 s here; 60 s leaves room for a slow test run.
    const double ahead = (record().utcNowTime() - base::DateTime::UtcNow()).TotalSeconds();
    EXPECT_LT(ahead, 60.0) << "the store build keeps to the real clock";
    // Another read of the clock, so the count below can show that the refusal is logged once.
    record().utcNowTime();
    EXPECT_EQ(LinesWith("stored clock offset of 86400 s is ignored by a store build"), 1u) << "logged once";
    EXPECT_EQ(record().timeOffset(), 24 * 3600) << "the stored offset itself is kept";

    EXPECT_FALSE(Echoed()) << "neither the echo option nor the debug switch echoes in a store build";
    // Now only the debug switch is left on, and it must not echo by itself either.
    analytics::MirraFlurry::set_DebugLog(false);
    EXPECT_FALSE(Echoed());

    engine::PlayerPrefs::SetString(BEModeTypeControl::kPrefsKey, "Staging");
    EXPECT_EQ(BEModeTypeControl::LoadBEModeType(), BEModeType::Staging) << "the testers' mode is obeyed";
    engine::PlayerPrefs::SetString(BEModeTypeControl::kPrefsKey, "Live");
    EXPECT_EQ(BEModeTypeControl::LoadBEModeType(), BEModeType::Live);
}

TEST_F(StoreBuildSwitchesTest, ADevelopmentBuildKeepsItsSwitches) {
    fw::BuildSettings::set_DevelopmentBuild(true);
    record().set_timeOffset(24 * 3600);
    engine::PlayerPrefs::SetString(BEModeTypeControl::kPrefsKey, "QA");

    EXPECT_EQ(BEModeTypeControl::LoadBEModeType(), BEModeType::QA);
    // The lower bound is 86340 s, the stored day less a minute of tolerance.
    EXPECT_GT((record().utcNowTime() - base::DateTime::UtcNow()).TotalSeconds(), 24 * 3600 - 60.0);
    // The echo follows the debug switch, or the program's option.
    EXPECT_TRUE(Echoed()) << "the debug switch echoes";
    // Turns the debug switch off while the program's option is off too, so no source is left. The
    // option is then turned on alone to show that either one is enough.
    studio::CommonDebugData::SettingsInstance()->m_IsFlurryLogEnabled = false;
    EXPECT_FALSE(Echoed());
    analytics::MirraFlurry::set_DebugLog(true);
    EXPECT_TRUE(Echoed()) << "the program's option echoes";
}

} // namespace storebuildtest
