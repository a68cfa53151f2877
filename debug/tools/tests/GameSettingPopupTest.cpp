// The map's settings popup as the settings button and the in-game page link open it: its testers'
// button is there while the debug tools are available and a touch on it opens the layer-2 menu.
#include "debug/DebugLayer2.h"
#include "debug/tools/GameSettingTestButton.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "debug/tools/tests/ScreenTapSupport.h"
#include "game/ui/ComPopupBase.h"
#include "game/ui/tests/PopupTestSupport.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

namespace {

// Shows the settings popup through the popup manager under three pairings of debug switch and
// contest server name, and expects the button's visibility and the effect of a touch to agree.
// SetUp turns the debug switch on after the base fixture is ready, and the test body then sets
// switch and server anew for each case. Menu and popup are both closed at the end of a pass, so
// the next one starts with neither open.
class GameSettingPopupTest : public debugswitchtest::DevelopmentBuildTest<popuptest::PopupTest> {
protected:
    void SetUp() override {
        DevelopmentBuildTest::SetUp();
        debugswitchtest::DebugSwitchOn();
    }
};

TEST_F(GameSettingPopupTest, ItsTestButtonOpensTheMenuByTouchOnlyWhileTheDebugToolsAreAvailable) {
    struct Case {
        const char* what;
        bool global;
        const char* server;
        bool shown;
    };
    const Case cases[] = {
        {"debug switch on", true, "pro", true},
        {"staging contest server", false, "staging", true},
        {"store build on the live server", false, "pro", false},
    };
    auto* canvas = engine::uitest::MakeCanvas("PopupCanvas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        studio::DebugSettings::Instance()->set_IsEnabled(c.global);
        online::BaasMPServerUtil::set_ServerName(c.server);
        game::ComPopupBase* popup =
            manager().ShowPopupWithBase("GameSettingPopup", game::PrePopHideType::HideAll, canvas->transform());
        ASSERT_NE(popup, nullptr) << "the template exists";
        StepSeconds(1.0f);
        engine::Transform* test = popup->transform()->Find("Body/TestBtn");
        ASSERT_NE(test, nullptr);
        EXPECT_NE(test->gameObject()->GetComponent<debugtools::GameSettingTestButton>(), nullptr);
        EXPECT_EQ(test->gameObject()->activeSelf(), c.shown);

        // The tap goes to a screen position and not to the button's handler, so the hidden case
        // also proves that a touch on that spot opens nothing.
        engine::InputSimulator::Tap(screentap::ScreenCentreOf(popup->gameObject(), "Body/TestBtn"));
        StepFrames(3);
        EXPECT_EQ(debugtools::DebugLayer2::IsOpen(), c.shown);
        // In the store case no menu has opened, hence the variant that accepts a closed one.
        debugtools::DebugLayer2::DestroyIfOpen();
        popup->CloseWithoutAnimation();
        StepFrames(2);
        EXPECT_EQ(manager().GetExistPopBase("GameSettingPopup"), nullptr);
    }
}

} // namespace
