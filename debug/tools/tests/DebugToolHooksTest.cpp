// The debug hooks the layers below the debug tools call: each is set by its tool, and what comes
// through them is what the tool itself does.
#include "studio/core/debug/DebugToolHooks.h"
#include "debug/DebugLayer2.h"
#include "debug/ProductionModeSwitch.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Hooks = studio::DebugToolHooks;

// The test creates no tool and runs no setup, so each hook has to be installed already when the
// test body starts.
TEST(DebugToolHooksTest, EveryHookIsSetByItsTool) {
    const struct {
        const char* hook;
        bool set;
    } cases[] = {
        {"AddDebugMenuEntry", Hooks::AddDebugMenuEntry.IsSet()},
        {"CloseDebugMenus", Hooks::CloseDebugMenus.IsSet()},
        {"RegisterMonitoringTests", Hooks::RegisterMonitoringTests.IsSet()},
        {"RegisterSurveyTests", Hooks::RegisterSurveyTests.IsSet()},
        {"RegisterRemoteConfigTests", Hooks::RegisterRemoteConfigTests.IsSet()},
        {"BuildSkillPanel", Hooks::BuildSkillPanel.IsSet()},
        {"OpenTrainingEditor", Hooks::OpenTrainingEditor.IsSet()},
        {"OpenTamingEditor", Hooks::OpenTamingEditor.IsSet()},
        {"OpenABTestChooser", Hooks::OpenABTestChooser.IsSet()},
        {"ServerModeName", Hooks::ServerModeName.IsSet()},
        {"AcceptsStoredMode", Hooks::AcceptsStoredMode.IsSet()},
        {"ModeSwitchRunning", Hooks::ModeSwitchRunning.IsSet()},
        {"CreateCipherPlayer", Hooks::CreateCipherPlayer.IsSet()},
        {"SetCheatData", Hooks::SetCheatData.IsSet()},
        {"ShowModeLabel", Hooks::ShowModeLabel.IsSet()},
        {"InstallLogOverlay", Hooks::InstallLogOverlay.IsSet()},
    };
    // A failed EXPECT does not end the loop, so one run names every hook that is not set.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.set) << c.hook;
    }
}

class DebugToolHooksWorldTest : public hftest::EngineFixture {
protected:
    // Menu entries and mode name are held statically by the tools, not by an object of the test's
    // world, so they are emptied here to keep them from reaching later tests.
    void TearDown() override {
        debugtools::DebugLayer2::Config::Clear();
        debugtools::ProductionModeSwitch::set_ModeName("");
        hftest::EngineFixture::TearDown();
    }
};

TEST_F(DebugToolHooksWorldTest, TheMenuEntryTheServerModeAndTheSwitchsWatchComeFromTheTools) {
    // Starting from an empty list makes the count of 1 prove this one call: a leftover entry of
    // the same name would hide a hook that adds nothing, or turn the count into 2.
    debugtools::DebugLayer2::Config::Clear();
    Hooks::AddDebugMenuEntry("layer2_hookTest");
    const auto layers = debugtools::DebugLayer2::Config::Layers();
    EXPECT_EQ(std::count(layers.begin(), layers.end(), "layer2_hookTest"), 1);

    // The name is written through the tool and read back through the hook, so a hook with a copy
    // of its own would fail.
    debugtools::ProductionModeSwitch::set_ModeName("staging");
    EXPECT_EQ(Hooks::ServerModeName(), "staging");

    EXPECT_FALSE(Hooks::ModeSwitchRunning(engine::Ref<debugtools::ProductionModeSwitch>()))
        << "no switch: nothing to wait for";
    auto* modeSwitch =
        engine::GameObject::Create("ModeSwitch")->AddComponent<debugtools::ProductionModeSwitch>();
    const engine::Ref<debugtools::ProductionModeSwitch> ref(modeSwitch);
    EXPECT_TRUE(Hooks::ModeSwitchRunning(ref));
    // Setting the flag is enough to change the answer for the same reference. The object still
    // exists and no frame passes, so the hook reads the flag at each call.
    modeSwitch->IsEnd = true;
    EXPECT_FALSE(Hooks::ModeSwitchRunning(ref));
}

} // namespace
