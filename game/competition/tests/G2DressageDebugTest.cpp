// The dressage scene's debug popup opens only in a development build with the debug panels on.
#include "studio/core/debug/CommonDebugData.h"
#include "debug/tools/ComDebugPopup.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/tests/DressageSceneSupport.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The build flag is set through static calls and is not tied to the scene, so it is reset after
// each test, before the base teardown.
class G2DressageDebugTest : public dressagetest::DressageSceneWorldTest {
protected:
    void TearDown() override {
        fw::BuildSettings::Reset();
        DressageSceneWorldTest::TearDown();
    }
};

TEST_F(G2DressageDebugTest, TheDebugPopupNeedsADevelopmentBuildAndTheDebugPanels) {
    templates().Add<debugtools::ComDebugPopup>("ComDebugPopup");
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    ASSERT_NE(debug, nullptr);
    // The settings module may already be present; it is added just when missing, so that the later
    // SettingsInstance() calls have an object to write to.
    if (studio::CommonDebugData::SettingsInstance() == nullptr) {
        debug->AddModule(std::make_unique<studio::CommonDebugData>());
    }
    debug->set_IsEnabled(true);
    studio::CommonDebugData::SettingsInstance()->m_IsDebugPanelEnabled = true;
    SetWeek();
    game::DressageSceneManager& scene = StartScene();

    // The panels are on here, so a null result can come from the build flag alone.
    fw::BuildSettings::set_DevelopmentBuild(false);
    EXPECT_EQ(scene.ShowDebug(), nullptr) << "a release build";

    fw::BuildSettings::set_DevelopmentBuild(true);
    // Now the other condition is closed by itself: a development build with the panels off.
    studio::CommonDebugData::SettingsInstance()->m_IsDebugPanelEnabled = false;
    EXPECT_EQ(scene.ShowDebug(), nullptr) << "debug panels off";

    studio::CommonDebugData::SettingsInstance()->m_IsDebugPanelEnabled = true;
    EXPECT_NE(scene.ShowDebug(), nullptr);
    StepFrames(1);
    const std::vector<std::string> open = OpenPopupNames();
    // A count of exactly one also shows that the two refused calls opened nothing.
    EXPECT_EQ(std::count(open.begin(), open.end(), "ComDebugPopup"), 1);
}

} // namespace
