// The dress item button's id label, the testers' aid: shown only in a development build with the
// debug settings' global switch and god mode on and the debug popup's dress-name switch set.
#include "studio/core/debug/CommonDebugData.h"
#include "debug/tools/ComDebugPopup.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/dress/DressItemBtn.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class G2DressIdLabelTest : public hftest::EngineFixture {
protected:
    // The build flag is set through a static call, so it is reset here before the engine fixture
    // is taken down, or a later test would run with the last case's value.
    void TearDown() override {
        fw::BuildSettings::Reset();
        hftest::EngineFixture::TearDown();
    }
};

TEST_F(G2DressIdLabelTest, TheIdShowsOnlyInDevelopmentBuildsWithGodModeAndTheSwitch) {
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    ASSERT_NE(debug, nullptr);
    // The settings are one shared instance that may already hold this module, so it is added only
    // when it is missing.
    if (studio::CommonDebugData::SettingsInstance() == nullptr) {
        debug->AddModule(std::make_unique<studio::CommonDebugData>());
    }
    ASSERT_NE(studio::CommonDebugData::SettingsInstance(), nullptr);
    struct Case {
        const char* name;
        bool development, global, godMode, showDressName, shown;
    };
    // Each row after the first turns off exactly one of the four switches, so every one of them is
    // shown to be needed by itself.
    const Case cases[] = {
        {"all on", true, true, true, true, true},
        {"release build", false, true, true, true, false},
        {"global switch off", true, false, true, true, false},
        {"god mode off", true, true, false, true, false},
        {"dress-name switch off", true, true, true, false, false},
    };
    auto item = std::make_shared<game::ClothesData>();
    item->id = "girl_top_g2";
    for (const Case& c : cases) {
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        debug->set_IsEnabled(c.global);
        studio::CommonDebugData::SettingsInstance()->godMode = c.godMode;
        debugtools::ComDebugPopup::showDressName() = c.showDressName;
        // God mode depends on three of the switches and not on the dress-name one. In the last row
        // it is therefore still on while the label is hidden.
        EXPECT_EQ(studio::CommonDebugData::IsGodMode(), c.development && c.global && c.godMode) << c.name;

        // Each case builds a new button, so no label state is left from the case before.
        auto* button = engine::GameObject::Create("DressItemBtn")->AddComponent<game::DressItemBtn>();
        auto* label = engine::GameObject::Create("nameText", button->transform())->AddComponent<engine::Text>();
        // The label is wired by hand and must be in place before InitUis, which fills it and
        // decides whether it shows.
        button->nameText = engine::Ref<engine::Text>(label);
        button->InitUis(item);
        EXPECT_EQ(label->gameObject()->activeSelf(), c.shown) << c.name;
        // The text is set in every case, also when the label is hidden; only the object's active
        // state differs.
        EXPECT_EQ(label->text(), "girl_top_g2") << c.name;
    }
}

} // namespace
