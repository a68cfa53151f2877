// The testers' skill panel on the level selection: gone without god mode; with it, its switches
// reach the visit's competition data, the chosen newest level is saved and the map rebuilt, and the
// skill rows keep their values at 0 or more.
#include "studio/core/debug/CommonDebugData.h"
#include "debug/tools/SkillDebugControl.h"
#include "debug/tools/SkillDebugItem.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/competition/tests/LevelSelectSupport.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/engine/ui/Toggle.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace levelselecttest {

using debugtools::SkillDebugControl;
using debugtools::SkillDebugItem;

class SkillDebugPanelTest : public LevelSelectWorldTest {
protected:
    // The build settings are shared by the whole process, so they are put back before the base
    // class cleans up; otherwise the development flag would carry over into later tests.
    void TearDown() override {
        fw::BuildSettings::Reset();
        LevelSelectWorldTest::TearDown();
    }
    // Turns the debug settings on and adds the common module only if there is none yet, because
    // the settings instance can still hold one from an earlier test. The settings take over
    // ownership of the module. The flag is left as set afterwards, so each test calls this first.
    static void GodMode(bool on, bool development = true) {
        fw::BuildSettings::set_DevelopmentBuild(development);
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        ASSERT_NE(debug, nullptr);
        debug->set_IsEnabled(true);
        if (studio::CommonDebugData::SettingsInstance() == nullptr) {
            debug->AddModule(std::make_unique<studio::CommonDebugData>());
        }
        studio::CommonDebugData::SettingsInstance()->godMode = on;
    }
    // Looks through inactive children too, and returns null when the popup holds no panel, which
    // is how the tests see that it was removed.
    static SkillDebugControl* Panel(game::LevelSelectPopup* popup) {
        std::vector<SkillDebugControl*> found = popup->GetComponentsInChildren<SkillDebugControl>(true);
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(SkillDebugPanelTest, ThePanelIsGoneWithoutGodMode) {
    struct Case {
        const char* what;
        bool god;
        bool development;
    };
    // The panel needs both god mode and a development build; the first two cases each lack one of
    // them.
    for (const Case& c : {Case{"no god mode", false, true}, Case{"god mode in a store build", true, false},
                          Case{"god mode", true, true}}) {
        SCOPED_TRACE(c.what);
        // The switches are set before the popup opens, so that it opens under the conditions of
        // this case.
        GodMode(c.god, c.development);
        const bool kept = c.god && c.development;
        game::LevelSelectPopup* popup = OpenSelect();
        ASSERT_NE(popup, nullptr);
        SkillDebugControl* panel = Panel(popup);
        EXPECT_EQ(panel != nullptr, kept);
        if (panel != nullptr) {
            EXPECT_FALSE(panel->_mainPlane->activeSelf()) << "hidden until its button";
            EXPECT_FLOAT_EQ(panel->_slider->maxValue(), 29.0f);
            EXPECT_EQ(panel->_levelNum->text(), "Level:0");
            panel->ControlMain();
            EXPECT_TRUE(panel->_mainPlane->activeSelf());
        }
        // The popup is closed and given two frames to go, so that the next case opens a new one.
        popup->CloseWithoutAnimation();
        StepFrames(2);
    }
}

TEST_F(SkillDebugPanelTest, TheSwitchesReachTheCompetitionDataAndTheLevelIsSavedAndShown) {
    GodMode(true);
    SetNewestLevel(3);
    game::LevelSelectPopup* popup = OpenSelect();
    ASSERT_NE(popup, nullptr);
    SkillDebugControl* panel = Panel(popup);
    ASSERT_NE(panel, nullptr);
    // The switches take effect at once; nothing has to be confirmed before the data changes.
    panel->_debugToggle->set_isOn(true);
    panel->_showSkillToggle->set_isOn(true);
    panel->_showSafeArea->set_isOn(true);
    EXPECT_TRUE(data_->DebugSkill);
    EXPECT_TRUE(data_->ShowSkillInfo);
    EXPECT_TRUE(data_->ShowSafeArea);

    // The fraction is cut off and not rounded, so 7.6 means level 7. Moving the slider changes
    // only the label here; UpdateLevelState applies the level.
    panel->_slider->set_value(7.6f);
    EXPECT_EQ(panel->_levelNum->text(), "Level:7");
    panel->UpdateLevelState();
    // The save is loaded again so that the check sees what was stored and not only the value in
    // memory.
    save().Load();
    EXPECT_EQ(SavedLevels().CurSceneLevel, 7);
    // The same popup must show the new state without being reopened: level 7 is now the newest,
    // and level 6 below it counts as finished.
    ASSERT_NE(popup->curNewestItem(), nullptr);
    EXPECT_EQ(popup->curNewestItem()->index(), 7);
    EXPECT_EQ(popup->levelItem(6)->state(), game::LevelState::Over);

    // A slider at 0 moves the player to the first level, not to a level that does not exist.
    panel->_slider->set_value(0.0f);
    panel->UpdateLevelState();
    save().Load();
    EXPECT_EQ(SavedLevels().CurSceneLevel, 1);

    // Without god mode the panel acts no more.
    GodMode(false);
    // God mode went off while the panel was still open. The panel has to check it on each action,
    // so the data keeps its earlier value and the level stays at 1 instead of becoming 12.
    panel->_debugToggle->set_isOn(false);
    panel->_slider->set_value(12.0f);
    panel->UpdateLevelState();
    save().Load();
    EXPECT_TRUE(data_->DebugSkill);
    EXPECT_EQ(SavedLevels().CurSceneLevel, 1);
}

TEST_F(SkillDebugPanelTest, ASkillRowKeepsItsValueAtZeroOrMoreAndReportsIt) {
    GodMode(true);
    game::LevelSelectPopup* popup = OpenSelect();
    ASSERT_NE(popup, nullptr);
    SkillDebugControl* panel = Panel(popup);
    ASSERT_NE(panel, nullptr);
    SkillDebugItem* row = SkillDebugItem::Create(panel->_layout.get(), game::RoleSkillType::Jump, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_itemType->text(), "Jump");
    EXPECT_EQ(row->_skillNumText->text(), "0%");
    // The row knows only its own value and reports each change through this callback; the panel
    // passes it on to the competition data.
    row->UpdateData = [panel](game::RoleSkillType type, int value) { panel->UpdateData(type, value); };
    struct Step {
        bool add;
        const char* shown;
        int stored;
    };
    // Reducing at 0 leaves the value at 0, and the add after it gives 1, so the refused step is
    // not remembered as a debt.
    for (const Step& s :
         {Step{false, "0%", 0}, Step{true, "1%", 1}, Step{true, "2%", 2}, Step{false, "1%", 1}}) {
        if (s.add) {
            row->AddSkill();
        } else {
            row->ReduseSkill();
        }
        EXPECT_EQ(row->_skillNumText->text(), s.shown);
        EXPECT_EQ(data_->DebugSkillDataMap[game::RoleSkillType::Jump], s.stored);
    }
}

TEST_F(SkillDebugPanelTest, TheCommonDebugPopupOpensOnlyWithTheDebugPanelSwitch) {
    // A bare stand-in when no template of the popup is registered.
    const engine::TemplateBuilder shipped = engine::Templates::Builder(SkillDebugControl::kDebugPopupName);
    if (!shipped) {
        engine::Templates::Register(SkillDebugControl::kDebugPopupName, [] {
            auto* root = engine::GameObject::Create(SkillDebugControl::kDebugPopupName);
            root->AddComponent<game::ComPopupBase>();
            return root;
        });
    }
    GodMode(true);
    game::LevelSelectPopup* popup = OpenSelect();
    ASSERT_NE(popup, nullptr);
    SkillDebugControl* panel = Panel(popup);
    ASSERT_NE(panel, nullptr);
    // The off case comes first because a popup opened by the on case could still be in the list
    // and make the off case look wrong.
    for (bool panelSwitch : {false, true}) {
        SCOPED_TRACE(panelSwitch ? "debug panel switch on" : "debug panel switch off");
        studio::CommonDebugData::SettingsInstance()->m_IsDebugPanelEnabled = panelSwitch;
        panel->OpenDebugPopup();
        StepFrames(1);
        bool shown = false;
        for (game::ComPopupBase* open : game::ComPopupManager::Instance()->OpenPopups()) {
            shown = shown || open->popupName() == SkillDebugControl::kDebugPopupName;
        }
        EXPECT_EQ(shown, panelSwitch);
    }
    if (!shipped) {
        engine::Templates::Unregister(SkillDebugControl::kDebugPopupName);
    }
}

} // namespace levelselecttest
