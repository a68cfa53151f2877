// The testers' A/B-test tools: forcing a test into a group from a combined text.
#include "debug/tools/ABTestDebugItemButton.h"
#include "debug/tools/ABTestDebugItemLayer.h"
#include "debug/tools/ComABTestDebugPopup.h"
#include "game/core/ABTestConfigData.h"
#include "game/core/ABTestControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/settings/DebugSettings.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace {

using debugtools::ABTestDebugItemButton;
using debugtools::ABTestDebugItemLayer;

// A test's line as its template lays it out: a name text and a grid holding one hidden button.
ABTestDebugItemLayer* MakeLine() {
    auto* go = engine::GameObject::Create("ABTestDebugItemLayer");
    go->AddComponent<engine::RectTransform>();
    auto* layer = go->AddComponent<ABTestDebugItemLayer>();
    layer->m_TextName = engine::GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
    auto* grid = engine::GameObject::Create("Buttons", go->transform())->AddComponent<engine::GridLayoutGroup>();
    grid->set_cellSize({150.0f, 60.0f});
    grid->set_spacing({10.0f, 8.0f});
    grid->set_padding(engine::RectOffset(0, 0, 5, 7));
    layer->m_ButtonRoot = grid;
    auto* buttonGo = engine::GameObject::Create("Button", grid->transform());
    auto* button = buttonGo->AddComponent<ABTestDebugItemButton>();
    button->m_Bg = buttonGo->AddComponent<engine::Image>();
    button->m_Button = buttonGo->AddComponent<engine::Button>();
    button->m_Text = engine::GameObject::Create("Text", buttonGo->transform())->AddComponent<engine::Text>();
    layer->m_ButtonTemplate = button;
    return layer;
}

std::vector<ABTestDebugItemButton*> ShownButtons(const ABTestDebugItemLayer& layer) {
    std::vector<ABTestDebugItemButton*> shown;
    engine::Transform* root = layer.m_ButtonRoot->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (child->activeSelf()) {
            shown.push_back(child->GetComponent<ABTestDebugItemButton>());
        }
    }
    return shown;
}

void Click(ABTestDebugItemButton* button) {
    button->m_Button->onClick().Invoke();
}

game::ABTestConfigItemData StoreTest() {
    game::ABTestConfigItemData item;
    item.name = "storeTest";
    item.decisionPoint = "storeDP";
    item.validResponses = {"groupA", "groupB", "groupC", "groupD"};
    return item;
}

std::string StoredGroupAndState() {
    game::ABTestResultDataPtr stored = game::ABTestResultData::Load(StoreTest());
    return stored->group + "|" + stored->state;
}

TEST_F(ABTestDebugTest, ALineListsClearAndEveryGroupAndStoresTheChoiceAtOnce) {
    ABTestDebugItemLayer* layer = MakeLine();
    layer->Init(StoreTest());
    EXPECT_EQ(layer->m_TextName->text(), "storeTest");
    std::vector<ABTestDebugItemButton*> buttons = ShownButtons(*layer);
    ASSERT_EQ(buttons.size(), 5u);
    const char* groups[] = {"Clear", "groupA", "groupB", "groupC", "groupD"};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->GroupName(), groups[i]);
        EXPECT_EQ(buttons[i]->m_Text->text(), groups[i]);
        EXPECT_EQ(buttons[i]->m_Bg->color(), engine::Color::white()) << "nothing stored, nothing highlighted";
    }
    EXPECT_FALSE(layer->m_SelectButton);
    // Two rows of four: 2 * 60 + 8 + 5 + 7, and the name line.
    EXPECT_FLOAT_EQ(layer->height, 140.0f + 40.0f);

    Click(buttons[2]);
    EXPECT_EQ(StoredGroupAndState(), "groupB|Included");
    EXPECT_EQ(buttons[2]->m_Bg->color(), engine::Color::green());
    Click(buttons[4]);
    EXPECT_EQ(StoredGroupAndState(), "groupD|Included");
    EXPECT_EQ(buttons[2]->m_Bg->color(), engine::Color::white());
    EXPECT_EQ(buttons[4]->m_Bg->color(), engine::Color::green());

    Click(buttons[0]);
    EXPECT_EQ(StoredGroupAndState(), "|");
    for (ABTestDebugItemButton* button : buttons) {
        EXPECT_EQ(button->m_Bg->color(), engine::Color::white());
    }
    EXPECT_FALSE(layer->m_SelectButton);
}

TEST_F(ABTestDebugTest, AStoredGroupIsHighlightedWhenTheLineOpens) {
    game::ABTestResultData stored;
    stored.name = "storeTest";
    stored.group = "groupC";
    stored.state = "Included";
    stored.Save();
    ABTestDebugItemLayer* layer = MakeLine();
    layer->Init(StoreTest());
    std::vector<ABTestDebugItemButton*> buttons = ShownButtons(*layer);
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_EQ(layer->m_SelectButton.get(), buttons[3]);
    EXPECT_EQ(buttons[3]->m_Bg->color(), engine::Color::green());
    EXPECT_EQ(buttons[1]->m_Bg->color(), engine::Color::white());
}

} // namespace
