// Where the cheat panel opens from: the map's debug button and the map's start-up, each only in a
// development build with the debug panel on.
#include "debug/tools/ComDebugPopup.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/map/tests/MapFlowSupport.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using debugtools::ComDebugPopup;
using studio::CommonDebugData;

// Checks that the map opens the cheat panel from its debug button only when the build is a
// development build and the panel switch is on, and from its start-up once. SetUp registers a
// template that builds the real panel under its popup name and makes sure the debug settings hold
// the module with the panel switch. Tests then set both switches through Allow, drive the map, and
// ask PanelOpen whether the name is among the open popups. The start-up flag and the build
// settings outlive a single test, so TearDown puts them back.
class ComDebugPopupOpenersTest : public mapflowtest::MapWorldTest {
protected:
    void SetUp() override {
        MapWorldTest::SetUp();
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/game/map/tests/data/Resources");
        // The panel itself rather than the map tests' plain stand-in.
        panel_ = std::make_unique<hftest::ScopedTemplate>(ComDebugPopup::kPopupName, [] {
            auto* root = engine::GameObject::Create(ComDebugPopup::kPopupName);
            root->AddComponent<ComDebugPopup>();
            return root;
        });
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        ASSERT_NE(debug, nullptr);
        if (CommonDebugData::SettingsInstance() == nullptr) {
            debug->AddModule(std::make_unique<CommonDebugData>());
        }
        debug->set_IsEnabled(true);
    }
    void TearDown() override {
        panel_.reset();
        game::MainSceneManager::shouldShowDebugPop() = true;
        fw::BuildSettings::Reset();
        MapWorldTest::TearDown();
    }
    void Allow(bool development, bool panel) {
        fw::BuildSettings::set_DevelopmentBuild(development);
        CommonDebugData::SettingsInstance()->m_IsDebugPanelEnabled = panel;
    }
    bool PanelOpen() {
        const std::vector<std::string> open = OpenPopups();
        // Exactly one is required, so a panel opened twice fails just as a missing one does.
        return std::count(open.begin(), open.end(), ComDebugPopup::kPopupName) == 1;
    }
    std::unique_ptr<hftest::ScopedTemplate> panel_;
};

TEST_F(ComDebugPopupOpenersTest, TheMapsDebugButtonOpensThePanelOnlyWhenAllowed) {
    struct Case {
        const char* what;
        bool development;
        bool panel;
        bool opens;
    };
    const Case cases[] = {
        {"development build, panel on", true, true, true},
        {"store build", false, true, false},
        {"panel off", true, false, false},
    };
    // Both switches are off while the map starts, so its start-up cannot open the panel before the
    // first case presses the button.
    Allow(false, false);
    StartMap(13);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Allow(c.development, c.panel);
        map_->OnButtonClickWithButtonName("DebugBtn");
        StepSeconds(1.0f);
        EXPECT_EQ(PanelOpen(), c.opens);
        CloseAllPopups();
        StepSeconds(1.0f);
    }
}

TEST_F(ComDebugPopupOpenersTest, TheMapsStartUpOpensThePanelOncePerProcess) {
    Allow(true, true);
    // The flag is shared by the whole process and the start-up clears it, so the test sets it
    // itself instead of relying on test order.
    game::MainSceneManager::shouldShowDebugPop() = true;
    StartMap(13);
    StepSeconds(1.0f);
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(game::MainSceneManager::shouldShowDebugPop());
}

} // namespace
