// The two buttons beside the debug switches: the settings popup's test button, shown only while the
// debug tools are available and opening the layer-2 menu, and the log-overlay switch.
#include "debug/DebugLayer2.h"
#include "debug/tools/GameSettingTestButton.h"
#include "debug/tools/MWDebugSetter.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/MWDebug.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Each test runs in a development build. The build type is set once the engine fixture is up and
// reset before it goes down. The debug switch isn't restored here, so every loop pass sets it
// before creating its component.
class DebugSettingsButtonsTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        fw::BuildSettings::set_DevelopmentBuild(true);
    }
    void TearDown() override {
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
};

TEST_F(DebugSettingsButtonsTest, TheTestButtonShowsWithTheSwitchOnOrOnTheStagingServerAndOpensAMenuPerClick) {
    struct Case {
        const char* what;
        bool global;
        const char* server;
        bool shown;
    };
    const Case cases[] = {
        {"switch off, staging", false, "staging", true},
        {"switch off, test", false, "test", false},
        {"switch off, pro", false, "pro", false},
        {"switch off, a name close to staging", false, "Staging", false},
        {"switch on, pro", true, "pro", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Switch and server name are in place before the component exists, so its first frame
        // already decides by them. With the switch off, "staging" leaves the object active while
        // "Staging" does not: the name is compared case-sensitively.
        studio::DebugSettings::Instance()->set_IsEnabled(c.global);
        online::BaasMPServerUtil::set_ServerName(c.server);
        auto* go = engine::GameObject::Create("TestBtn");
        auto* button = go->AddComponent<engine::Button>();
        go->AddComponent<debugtools::GameSettingTestButton>();
        StepFrames(1);
        EXPECT_EQ(go->activeSelf(), c.shown);
        // The click is invoked on the button directly, so it reaches the handler even when the
        // object is inactive. A hidden button must still open nothing, and a shown one opens a new
        // menu per click: two clicks, two menus.
        button->onClick().Invoke();
        button->onClick().Invoke();
        StepFrames(1);
        EXPECT_EQ(engine::Object::FindObjectsOfType<debugtools::DebugLayer2>().size(), c.shown ? 2u : 0u);
        EXPECT_EQ(debugtools::DebugLayer2::IsOpen(), c.shown);
        // The switch asked again as the menu opens: turned off meanwhile, no menu.
        debugtools::DebugLayer2::DestroyIfOpen();
        // Either condition alone is enough to open the menu, so both are withdrawn. The "switch
        // on, pro" case depends on the first line, the "switch off, staging" case on the second.
        studio::DebugSettings::Instance()->set_IsEnabled(false);
        online::BaasMPServerUtil::set_ServerName("pro");
        button->onClick().Invoke();
        EXPECT_FALSE(debugtools::DebugLayer2::IsOpen());
        engine::Object::Destroy(go);
        // The next pass counts the menus from zero, so those of this pass have to be gone by the
        // end of this frame.
        StepFrames(1);
    }
}

TEST_F(DebugSettingsButtonsTest, TheOverlaySwitchPressedTwiceRestoresTheOverlayAndItsLabel) {
    struct Case {
        const char* what;
        bool overlay;
        bool startActive;
        bool debugOn;
        const char* firstLabel;
        const char* afterOne;
    };
    const Case cases[] = {
        {"active overlay", true, true, true, "MWDebug On", "MWDebug Off"},
        {"hidden overlay", true, false, true, "MWDebug Off", "MWDebug On"},
        {"no overlay", false, false, true, "MWDebug Off", "MWDebug Off"},
        {"debug tools off", true, true, false, "MWDebug On", "MWDebug On"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        studio::DebugSettings::Instance()->set_IsEnabled(c.debugOn);
        // The overlay outlives a pass, so it is cleared and given a frame to go. Otherwise "no
        // overlay" would find the one left by "hidden overlay".
        studio::MWDebug::Clear();
        StepFrames(1);
        if (c.overlay) {
            studio::MWDebug::Init();
            ASSERT_NE(studio::MWDebug::Current(), nullptr);
            studio::MWDebug::SetActive(c.startActive);
        }
        auto* go = engine::GameObject::Create("MWDebugSetter");
        auto* setter = go->AddComponent<debugtools::MWDebugSetter>();
        // Button and text are assigned before the first frame, because the label is expected right
        // after it, without a click.
        setter->m_Button = go->AddComponent<engine::Button>();
        setter->m_Text = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
        StepFrames(1);
        EXPECT_EQ(setter->m_Text->text(), c.firstLabel);
        setter->m_Button->onClick().Invoke();
        EXPECT_EQ(setter->m_Text->text(), c.afterOne);
        // The second press has to undo the first: "hidden overlay" reads Off, On, Off. Where the
        // first press changed nothing, the second must change nothing either.
        setter->m_Button->onClick().Invoke();
        EXPECT_EQ(setter->m_Text->text(), c.firstLabel);
        EXPECT_EQ(studio::MWDebug::IsActive(), c.startActive);
        engine::Object::Destroy(go);
        StepFrames(1);
    }
}

} // namespace
