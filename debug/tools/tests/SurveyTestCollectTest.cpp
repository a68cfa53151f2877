// The survey panel's collect test: 100 gems granted and saved, then the open debug menu closes; with
// the debug tools off nothing is granted.
#include "debug/DebugLayer2.h"
#include "debug/tools/GameTapResearchTest.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/tests/GoodsTestSupport.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

// Runs the survey panel's collect action once with the debug settings on and once with them off,
// in one world and on one panel. Each pass compares the gem count in memory and in the reloaded
// save with the count read just before the action.
class SurveyTestCollectTest : public goodstest::GoodsWorldTest {
protected:
    void SetUp() override {
        GoodsWorldTest::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        GoodsWorldTest::TearDown();
    }
};

TEST_F(SurveyTestCollectTest, CollectGrantsAHundredGemsAndClosesTheMenuOnlyWithTheDebugToolsOn) {
    struct Case {
        const char* what;
        bool debugOn;
        int gained;
    };
    const Case cases[] = {{"debug tools on", true, 100}, {"debug tools off", false, 0}};
    StartGoods();
    auto* panel = engine::GameObject::Create("Layer")->AddComponent<debugtools::GameTapResearchTest>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        studio::DebugSettings::Instance()->set_IsEnabled(c.debugOn);
        debugtools::DebugLayer2::Open();
        // Read anew in each pass, because the first pass leaves its 100 gems in the record; the
        // second expects that raised count plus 0.
        const int before = record().diamond();
        panel->TestCollect();
        EXPECT_EQ(record().diamond(), before + c.gained);
        EXPECT_EQ(Reloaded().diamond, before + c.gained) << "saved";
        EXPECT_EQ(debugtools::DebugLayer2::IsOpen(), !c.debugOn);
        // With the tools off the menu is still open at this point, so it is removed here.
        debugtools::DebugLayer2::DestroyIfOpen();
    }
}

} // namespace
