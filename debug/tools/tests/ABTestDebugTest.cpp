// The testers' A/B-test tools: forcing a test into a group from a combined text.
#include "debug/tools/ComABTestDebugPopup.h"
#include "game/core/ABTestControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using debugtools::ComABTestDebugPopup;
using engine::PlayerPrefs;

class ABTestDebugTest : public hftest::EngineFixture {
protected:
    ComABTestDebugPopup* MakeForcePopup(bool globalSwitch) {
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        EXPECT_NE(debug, nullptr);
        if (debug != nullptr) {
            debug->set_IsEnabled(globalSwitch);
        }
        return engine::GameObject::Create("ComABTestDebugPopup")->AddComponent<ComABTestDebugPopup>();
    }
};

TEST_F(ABTestDebugTest, ForcingByTextStoresTheGroupOnlyForAWellFormedTextWithTheSwitchOn) {
    struct Case {
        const char* what;
        bool globalSwitch;
        std::string text;
        std::string storedState;
        std::string storedGroup;
        bool notCombinedError;
    };
    const Case cases[] = {
        {"two parts", true, "dummyABIOS+allPacks", "Excluded", "allPacks", false},
        {"three parts force the second", true, "dummyABIOS+allPacks+extra", "Excluded", "allPacks", false},
        {"switch off", false, "dummyABIOS+allPacks", "", "", false},
        {"no plus", true, "dummyABIOSallPacks", "", "", true},
        {"unknown test", true, "storeTest+allPacks", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
        ClearLog();
        ASSERT_NE(game::ABTestControl::Instance(), nullptr);
        ComABTestDebugPopup* popup = MakeForcePopup(c.globalSwitch);
        popup->DebugABTest(c.text);
        PlayerPrefs::ReloadFromDiskForTests();
        EXPECT_EQ(PlayerPrefs::GetString("dummyABIOS_state"), c.storedState);
        EXPECT_EQ(PlayerPrefs::GetString("dummyABIOS_group"), c.storedGroup);
        EXPECT_FALSE(PlayerPrefs::HasKey("storeTest_state"));
        EXPECT_EQ(LogContains(ComABTestDebugPopup::kNotCombinedError), c.notCombinedError);
    }
}

} // namespace
