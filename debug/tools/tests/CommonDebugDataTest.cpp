// The developer switches: the global switch gates most of them, a build that is not a development
// build keeps every gated switch off, and a few switches are read whatever the global switch says.
#include "studio/core/debug/CommonDebugData.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using studio::CommonDebugData;

// Each test sets the build kind, the global switch and the stored fields, then reads the result
// back through the static getters of CommonDebugData. Both sides meet in the one module behind
// SettingsInstance(), so a test has to write every field it depends on before it reads.
class CommonDebugDataTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        debug_ = studio::DebugSettings::Instance();
        ASSERT_NE(debug_, nullptr);
        // The module is added only when none is registered yet, so a module already in place is
        // not joined by a second one.
        if (CommonDebugData::SettingsInstance() == nullptr) {
            debug_->AddModule(std::make_unique<CommonDebugData>());
        }
        // A fatal failure in SetUp keeps the test body from running, which is why the tests
        // dereference SettingsInstance() without checking it again.
        ASSERT_NE(CommonDebugData::SettingsInstance(), nullptr);
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
    void SetEverySwitch(bool on) {
        CommonDebugData::Settings* s = CommonDebugData::SettingsInstance();
        s->godMode = on;
        s->m_IsSkipRVPopupEnabled = on;
        s->m_IsFpsHudEnable = on;
        s->m_IsNotificationTestModeEnabled = on;
        s->m_IsSkipInterstitialEnabled = on;
        s->m_IsFlurryLogEnabled = on;
        s->m_IsDebugLogEnabled = on;
        s->m_IsDebugPanelEnabled = on;
        s->m_IsABTestDebugEnabled = on;
        s->m_IsABTestRequestEnabled = on;
        s->m_IsOverrideSplitOption = on;
        s->m_IsSplitBinary = on;
        // The start position does not depend on the argument. Its two values differ, so swapped
        // coordinates would be noticed.
        s->m_FPSHudStartPos = {0.5f, 0.25f};
    }
    studio::DebugSettings* debug_ = nullptr;
};

TEST_F(CommonDebugDataTest, GatedSwitchesNeedTheGlobalSwitchInADevelopmentBuildWhileTheOthersAreReadAsStored) {
    struct Case {
        const char* what;
        bool development;
        bool global;
        bool gatedOn;
    };
    // The rows cover all four combinations of the two flags. Gated switches are expected on only
    // where both are true: the third row has the global switch on, yet expects false because the
    // build is not a development build.
    const Case cases[] = {
        {"development build, global switch on", true, true, true},
        {"development build, global switch off", true, false, false},
        {"store build, global switch on in its settings", false, true, false},
        {"store build, global switch off", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        debug_->set_IsEnabled(c.global);
        // Every field is stored as on in each row, so a getter that returns false was held back by
        // the gate and not by its own field.
        SetEverySwitch(true);
        EXPECT_EQ(CommonDebugData::IsGlobalEnabled(), c.gatedOn);
        const bool gated[] = {
            CommonDebugData::IsGodMode(),
            CommonDebugData::IsSkipRVPopupEnabled(),
            CommonDebugData::IsNotificationTestModeEnabled(),
            CommonDebugData::IsSkipInterstitialEnabled(),
            CommonDebugData::IsFpsHUDEnable(),
            CommonDebugData::IsFlurryLogEnabled(),
            CommonDebugData::IsDebugLogEnabled(),
            CommonDebugData::IsDebugPanelEnabled(),
            CommonDebugData::IsABTestDebugEnabled(),
        };
        for (bool on : gated) {
            EXPECT_EQ(on, c.gatedOn);
        }
        // These reads sit outside the gated list because they must give the stored value in all
        // four rows, even with both flags false.
        EXPECT_TRUE(CommonDebugData::IsABTestRequestEnabled());
        EXPECT_TRUE(CommonDebugData::OverrideSplitOption());
        EXPECT_TRUE(CommonDebugData::SplitBinaryOption());
        EXPECT_FLOAT_EQ(CommonDebugData::FPSHudStartPos().x, 0.5f);
        EXPECT_FLOAT_EQ(CommonDebugData::FPSHudStartPos().y, 0.25f);
    }
}

TEST_F(CommonDebugDataTest, EachGatedSwitchFollowsItsOwnFieldWithTheGlobalSwitchOn) {
    fw::BuildSettings::set_DevelopmentBuild(true);
    debug_->set_IsEnabled(true);
    // With the gate open and all fields off, a getter can turn true only through the field written
    // next.
    SetEverySwitch(false);
    EXPECT_FALSE(CommonDebugData::IsGodMode());
    EXPECT_FALSE(CommonDebugData::IsABTestDebugEnabled());
    EXPECT_FALSE(CommonDebugData::OverrideSplitOption());
    CommonDebugData::SettingsInstance()->godMode = true;
    EXPECT_TRUE(CommonDebugData::IsGodMode());
    EXPECT_FALSE(CommonDebugData::IsDebugPanelEnabled());
    // This goes through the setter instead of the field. The override option must stay false
    // afterwards, which shows that the two split options are stored apart.
    CommonDebugData::SettingsInstance()->set_IsSplitBinaryOption(true);
    EXPECT_TRUE(CommonDebugData::SplitBinaryOption());
    EXPECT_FALSE(CommonDebugData::OverrideSplitOption());
}

} // namespace
