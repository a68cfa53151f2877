// The testers' A/B-test tools: forcing a test into a group from a combined text.
#include "debug/tools/ABTestDebugItemButton.h"
#include "debug/tools/ABTestDebugItemLayer.h"
#include "debug/tools/ABTestDebugPopup.h"
#include "debug/tools/ComABTestDebugPopup.h"
#include "debug/tools/tests/DebugSwitchTestSupport.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/ABTestConfigData.h"
#include "game/core/ABTestControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/settings/DebugSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using debugtools::ComABTestDebugPopup;
using engine::PlayerPrefs;

// Drives the A/B-test debug tools by method calls, button clicks and input events, then reads the
// stored preferences back to see which group was kept. The fixture switches the tools on, MakeLine
// builds a test's line by hand, ShownButtons lists its visible buttons and Click presses one,
// while StoredGroupAndState reports the stored result. The derived popup fixture adds a
// configuration on disk for the popups to list. Preferences, build settings and debug settings are
// shared state, so stored groups and switches must be in place before a line or popup is opened.
class ABTestDebugTest : public debugswitchtest::DevelopmentBuildTest<> {
protected:
    // A development build with the A/B-test debug switch on.
    void SetUp() override {
        DevelopmentBuildTest::SetUp();
        ChooserSwitch(true);
    }
    // Runs DevelopmentDebugOn whichever value is passed, so turning the chooser off leaves the
    // rest of the debug setup on and changes just this one flag.
    static void ChooserSwitch(bool on) {
        // A fatal failure inside DevelopmentDebugOn returns from this helper before the settings
        // are touched. When SetUp is the caller, the failure also keeps the test body from
        // running.
        ASSERT_NO_FATAL_FAILURE(debugswitchtest::DevelopmentDebugOn());
        studio::CommonDebugData::SettingsInstance()->m_IsABTestDebugEnabled = on;
    }
    // The argument sets the general debug switch, which is separate from the A/B-test flag that
    // SetUp has already turned on. A row that passes false therefore tests the general switch
    // alone.
    ComABTestDebugPopup* MakeForcePopup(bool globalSwitch) {
        studio::DebugSettings* debug = studio::DebugSettings::Instance();
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer. The null check below then guards the call.
        EXPECT_NE(debug, nullptr);
        if (debug != nullptr) {
            debug->set_IsEnabled(globalSwitch);
        }
        // Both the switch and the build flag are set before the component is added, so anything it
        // reads while being created sees them.
        fw::BuildSettings::set_DevelopmentBuild(true);
        return engine::GameObject::Create("ComABTestDebugPopup")->AddComponent<ComABTestDebugPopup>();
    }
};

// A refused text must leave no keys behind, and the rows tell a text without a plus, which logs an
// error, from an unknown test, which does not log that error.
TEST_F(ABTestDebugTest, ForcingByTextStoresTheGroupOnlyForAWellFormedTextWithTheSwitchOn) {
    struct Case {
        const char* what;
        bool globalSwitch;
        // The test name, a plus sign and the group. From "dummyABIOS+allPacks" the group allPacks
        // is stored under "dummyABIOS_group" and Excluded under "dummyABIOS_state".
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
        // Preferences carry over from row to row: without the wipe, the "switch off" row would
        // still read the allPacks stored by the row before it. The wipe is saved as well because
        // the checks reload from disk.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
        // The "unknown test" row comes right after the row that logs the not-combined error, so an
        // uncleared log would make it fail.
        ClearLog();
        ASSERT_NE(game::ABTestControl::Instance(), nullptr);
        ComABTestDebugPopup* popup = MakeForcePopup(c.globalSwitch);
        popup->DebugABTest(c.text);
        // Drops the values held in memory, so the checks see what forcing itself saved and not
        // what it merely set.
        PlayerPrefs::ReloadFromDiskForTests();
        EXPECT_EQ(PlayerPrefs::GetString("dummyABIOS_state"), c.storedState);
        EXPECT_EQ(PlayerPrefs::GetString("dummyABIOS_group"), c.storedGroup);
        // Catches a key written under the typed name in the "unknown test" row, which the two
        // dummyABIOS checks would miss.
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
    // These sizes decide the line heights checked below. With n rows of buttons the grid takes n *
    // 60 + (n - 1) * 8 + 12, and the name line adds 40, so one row gives 112 and two rows give
    // 180.
    grid->set_cellSize({150.0f, 60.0f});
    grid->set_spacing({10.0f, 8.0f});
    grid->set_padding(engine::RectOffset(0, 0, 5, 7));
    layer->m_ButtonRoot = grid;
    // The template button sits under the same grid that ShownButtons walks, so it would be counted
    // there if it were left showing.
    auto* buttonGo = engine::GameObject::Create("Button", grid->transform());
    auto* button = buttonGo->AddComponent<ABTestDebugItemButton>();
    button->m_Bg = buttonGo->AddComponent<engine::Image>();
    button->m_Button = buttonGo->AddComponent<engine::Button>();
    button->m_Text = engine::GameObject::Create("Text", buttonGo->transform())->AddComponent<engine::Text>();
    layer->m_ButtonTemplate = button;
    return layer;
}

// Walks the grid's direct children in sibling order and skips inactive ones, so an index is a
// button's place in the line: for StoreTest 0 is Clear, 1 is groupA and 4 is groupD. Every active
// child is expected to carry the item component. The pointers are valid as long as the line lives.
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

// Fires the button's click event directly, so the listeners run without any pointer event or hit
// test.
void Click(ABTestDebugItemButton* button) {
    button->m_Button->onClick().Invoke();
}

// The name ties the pieces together: results saved by hand, the popup's JSON entry and
// StoredGroupAndState all use "storeTest", so they refer to the same stored record.
game::ABTestConfigItemData StoreTest() {
    game::ABTestConfigItemData item;
    item.name = "storeTest";
    item.decisionPoint = "storeDP";
    item.validResponses = {"groupA", "groupB", "groupC", "groupD"};
    return item;
}

// Loads the record afresh instead of asking the line, so it reports what was stored and not what
// is highlighted. The form is group|state, and a bare "|" means neither is set.
std::string StoredGroupAndState() {
    // The result is used without a null check: Load has to return an object even when nothing is
    // stored, which the tests expecting a bare "|" depend on.
    game::ABTestResultDataPtr stored = game::ABTestResultData::Load(StoreTest());
    return stored->group + "|" + stored->state;
}

TEST_F(ABTestDebugTest, ALineListsClearAndEveryGroupAndStoresTheChoiceAtOnce) {
    ABTestDebugItemLayer* layer = MakeLine();
    layer->Init(StoreTest());
    EXPECT_EQ(layer->m_TextName->text(), "storeTest");
    std::vector<ABTestDebugItemButton*> buttons = ShownButtons(*layer);
    // Fatal on purpose of the indexing below, which reaches buttons[4].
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

    // Index 2 is groupB, since Clear takes index 0. The store is read right after the click, with
    // no close or frame step between, which is what storing at once means here.
    Click(buttons[2]);
    EXPECT_EQ(StoredGroupAndState(), "groupB|Included");
    EXPECT_EQ(buttons[2]->m_Bg->color(), engine::Color::green());
    Click(buttons[4]);
    EXPECT_EQ(StoredGroupAndState(), "groupD|Included");
    // The earlier choice has to lose its highlight when another is clicked, so the line must
    // remember the button it lit last.
    EXPECT_EQ(buttons[2]->m_Bg->color(), engine::Color::white());
    EXPECT_EQ(buttons[4]->m_Bg->color(), engine::Color::green());

    // Clear removes the group and the state instead of storing a group named Clear. It leaves no
    // selection, so the Clear button is not lit either.
    Click(buttons[0]);
    EXPECT_EQ(StoredGroupAndState(), "|");
    for (ABTestDebugItemButton* button : buttons) {
        EXPECT_EQ(button->m_Bg->color(), engine::Color::white());
    }
    EXPECT_FALSE(layer->m_SelectButton);
}

// Each row: the group stored before the line opens, the buttons clicked in order, what is stored
// afterwards and which button stays highlighted.
TEST_F(ABTestDebugTest, GroupChoicesStoreTheLastChoiceAndHighlightIt) {
    struct Case {
        const char* storedBefore;
        std::vector<std::string> clicks;
        // In the group|state form that StoredGroupAndState returns.
        const char* stored;
        const char* highlighted; // "" for none
    };
    const Case cases[] = {
        {"", {}, "|", ""},
        {"", {"groupA"}, "groupA|Included", "groupA"},
        {"", {"groupA", "groupC"}, "groupC|Included", "groupC"},
        {"", {"groupB", "Clear"}, "|", ""},
        {"", {"Clear"}, "|", ""},
        {"groupD", {}, "groupD|Included", "groupD"},
        {"groupD", {"Clear", "groupA"}, "groupA|Included", "groupA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("stored [") + c.storedBefore + "], " + std::to_string(c.clicks.size()) + " clicks");
        // Init picks up a stored group, so a choice left by the row before would appear
        // highlighted in a row that starts with nothing stored.
        PlayerPrefs::DeleteAll();
        // An empty entry saves no record at all. Saving one with an empty group would still store
        // the state and read back as "|Included".
        if (*c.storedBefore != '\0') {
            game::ABTestResultData stored;
            stored.name = "storeTest";
            stored.group = c.storedBefore;
            stored.state = "Included";
            stored.Save();
        }
        // The line is opened after the record is saved, because the stored group is picked up in
        // Init.
        ABTestDebugItemLayer* layer = MakeLine();
        layer->Init(StoreTest());
        std::vector<ABTestDebugItemButton*> buttons = ShownButtons(*layer);
        // Clicks form the outer loop so that they happen in the row's order. For stored groupD
        // with clicks Clear and groupA, the record is first emptied and then becomes
        // "groupA|Included", with groupA alone left green.
        for (const std::string& group : c.clicks) {
            for (ABTestDebugItemButton* button : buttons) {
                if (button->GroupName() == group) {
                    Click(button);
                }
            }
        }
        EXPECT_EQ(StoredGroupAndState(), c.stored);
        for (ABTestDebugItemButton* button : buttons) {
            // No button has an empty name, so a row with nothing highlighted expects white on
            // every button.
            const bool lit = button->GroupName() == c.highlighted;
            EXPECT_EQ(button->m_Bg->color(), lit ? engine::Color::green() : engine::Color::white()) << button->GroupName();
        }
        // An unset selection is turned into an empty string so that it can be compared with the
        // same column.
        EXPECT_EQ(layer->m_SelectButton ? layer->m_SelectButton->GroupName() : std::string(), c.highlighted);
        engine::Object::Destroy(layer->gameObject());
    }
}

// With the A/B-test debug switch off a click stores nothing.
TEST_F(ABTestDebugTest, WithTheChooserSwitchOffAClickStoresNothing) {
    ABTestDebugItemLayer* layer = MakeLine();
    layer->Init(StoreTest());
    std::vector<ABTestDebugItemButton*> buttons = ShownButtons(*layer);
    ASSERT_EQ(buttons.size(), 5u);
    // The switch goes off after the line has been built with its five buttons, so the click
    // handler must check it at the time of the click. A check made in Init alone would let this
    // click store groupA.
    ChooserSwitch(false);
    Click(buttons[1]);
    EXPECT_EQ(StoredGroupAndState(), "|");
    EXPECT_FALSE(layer->m_SelectButton);
}

// The highlight must come from Init, as no button is clicked here.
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
    // Index 3 is groupC, after Clear, groupA and groupB. Comparing pointers shows that the
    // selection is the very button in the grid.
    EXPECT_EQ(layer->m_SelectButton.get(), buttons[3]);
    EXPECT_EQ(buttons[3]->m_Bg->color(), engine::Color::green());
    EXPECT_EQ(buttons[1]->m_Bg->color(), engine::Color::white());
}

} // namespace

namespace {

using debugtools::ABTestDebugPopup;

// Adds a resource root of its own with two configured tests. The file has to be written before a
// popup is opened, since the popup's lines come from it.
class ABTestDebugPopupTest : public ABTestDebugTest {
protected:
    void SetUp() override {
        // The base setup comes first because tempRoot and the debug switches belong to it.
        ABTestDebugTest::SetUp();
        const std::filesystem::path resources = tempRoot() / "Resources";
        std::filesystem::create_directories(resources);
        engine::Resources::set_root(resources.string());
        // With Clear added, storeTest gets three buttons and wheelTest six. At four to a row that
        // is one row against two, so the two lines differ in height.
        engine::File::WriteAllText((resources / "ABTestConfigData.json").string(),
                                   R"({"itemList":[
                                       {"name":"storeTest","decisionPoint":"storeDP","validResponses":["groupA","groupB"],"LimitDatas":[]},
                                       {"name":"wheelTest","decisionPoint":"wheelDP","validResponses":["w1","w2","w3","w4","w5"],"LimitDatas":[]}]})");
    }

    // The popup as its template lays it out: a vertical list holding one hidden line, and a close
    // button.
    ABTestDebugPopup* MakePopup() {
        auto* go = engine::GameObject::Create("ABTestDebugPopup");
        // Components on an active object wake as soon as they are added. Keeping the object
        // inactive delays that until the list, the line template and the close button are
        // assigned.
        go->SetActive(false);
        auto* popup = go->AddComponent<ABTestDebugPopup>();
        auto* list = engine::GameObject::Create("Root", go->transform())->AddComponent<engine::VerticalLayoutGroup>();
        // The gap of 12 and the padding of 3 and 4 enter the list height checked in the popup
        // test.
        list->set_spacing(12.0f);
        list->set_padding(engine::RectOffset(0, 0, 3, 4));
        popup->m_Root = list;
        ABTestDebugItemLayer* line = MakeLine();
        // Passing false keeps the line's local placement instead of preserving its world position.
        line->transform()->SetParent(list->transform(), false);
        popup->m_ItemTemplate = line;
        popup->m_CloseButton = engine::GameObject::Create("Close", go->transform())->AddComponent<engine::Button>();
        go->SetActive(true);
        return popup;
    }
};

TEST_F(ABTestDebugPopupTest, ThePopupListsEveryConfiguredTestAndClosingRunsTheCheckOnce) {
    ABTestDebugPopup* popup = MakePopup();
    int checks = 0;
    popup->OnCloseAction = [&checks] { ++checks; };
    // A checked handle is kept because the popup is destroyed later in the test, when a raw
    // pointer could no longer be asked whether the object is alive.
    engine::Ref<engine::GameObject> object = popup->gameObject();
    // Gives the popup a frame to build its lines before they are read.
    StepFrames(1);

    std::vector<std::string> names;
    std::vector<float> heights;
    engine::Transform* root = popup->m_Root->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (child->activeSelf()) {
            auto* line = child->GetComponent<ABTestDebugItemLayer>();
            names.push_back(line->m_TextName->text());
            heights.push_back(line->height);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"storeTest", "wheelTest"}));
    // One row (Clear and two groups), then two rows (Clear and five groups).
    EXPECT_EQ(heights, (std::vector<float>{60.0f + 12.0f + 40.0f, 128.0f + 12.0f + 40.0f}));
    auto* rootRect = dynamic_cast<engine::RectTransform*>(root);
    ASSERT_NE(rootRect, nullptr);
    // The two line heights, one gap between them and the padding of 3 + 4 add up to 311. The
    // hidden template line must add neither height nor a second gap.
    EXPECT_FLOAT_EQ(rootRect->sizeDelta().y, 112.0f + 180.0f + 12.0f + 7.0f);

    // Both clicks come before the next frame, while the popup can still receive them. The count
    // stays at 1 only if closing itself refuses to run twice.
    popup->m_CloseButton->onClick().Invoke();
    popup->m_CloseButton->onClick().Invoke();
    EXPECT_EQ(checks, 1);
    // Destruction takes effect as the frame is stepped, so the handle is checked after it.
    StepFrames(1);
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(ABTestDebugPopupTest, CreateWithoutATemplateIsALoggedNull) {
    // The template registry is shared with other tests, so the builder is kept here and registered
    // again at the end. The checks between do not leave the test when they fail, so it is put back
    // in that case too.
    const engine::TemplateBuilder shipped = engine::Templates::Builder(ABTestDebugPopup::kTemplatePath);
    engine::Templates::Unregister(ABTestDebugPopup::kTemplatePath);
    EXPECT_EQ(ABTestDebugPopup::Create(), nullptr);
    ExpectLogContains("ABTestDebugPopup->Create: no template [ABTestDebugPopup]");
    engine::Templates::Register(ABTestDebugPopup::kTemplatePath, shipped);
}

// The shipped template: every configured test gets its line, and a click stores the group.
TEST_F(ABTestDebugPopupTest, TheShippedChooserListsTheTestsAndStoresAChoice) {
    ABTestDebugPopup* popup = ABTestDebugPopup::Create();
    ASSERT_NE(popup, nullptr);
    StepFrames(1);
    std::vector<ABTestDebugItemLayer*> lines;
    engine::Transform* root = popup->m_Root->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (child->activeSelf()) {
            lines.push_back(child->GetComponent<ABTestDebugItemLayer>());
        }
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->m_TextName->text(), "storeTest");
    EXPECT_EQ(lines[1]->m_TextName->text(), "wheelTest");
    std::vector<ABTestDebugItemButton*> buttons = ShownButtons(*lines[0]);
    // Clear and the two groups from the JSON file, not the four that StoreTest lists. Index 2 is
    // therefore groupB.
    ASSERT_EQ(buttons.size(), 3u);
    Click(buttons[2]);
    // StoreTest has the same name as the configured entry, so loading through it finds the record
    // this line stored.
    EXPECT_EQ(StoredGroupAndState(), "groupB|Included");
    bool closed = false;
    popup->OnCloseAction = [&closed] { closed = true; };
    popup->m_CloseButton->onClick().Invoke();
    EXPECT_TRUE(closed);
}

// The shipped forcing popup forces from its input when the edit ends.
TEST_F(ABTestDebugPopupTest, TheShippedForcingPopupForcesWhatIsTypedIntoItsInput) {
    fw::BuildSettings::set_DevelopmentBuild(true);
    studio::DebugSettings::Instance()->set_IsEnabled(true);
    PlayerPrefs::DeleteAll();
    auto* templ = engine::Resources::Load<engine::GameObject>(ComABTestDebugPopup::kPopupName);
    ASSERT_NE(templ, nullptr);
    auto* go = engine::Object::Instantiate(templ);
    // The frame lets the popup attach its handler to the input before the event is raised.
    StepFrames(1);
    // True includes inactive children in the search, so the input is found even if it is hidden.
    auto* input = go->GetComponentInChildren<engine::InputField>(true);
    ASSERT_NE(input, nullptr);
    input->set_text("dummyABIOS+allPacks");
    // Setting the text does not end the edit, so the end-edit event is raised by hand with the
    // text as its argument.
    input->onEndEdit().Invoke(input->text());
    EXPECT_EQ(PlayerPrefs::GetString("dummyABIOS_group"), "allPacks");
    EXPECT_EQ(PlayerPrefs::GetString("dummyABIOS_state"), "Excluded");
    // The build override outlives the test object, so it is undone here.
    fw::BuildSettings::Reset();
}

} // namespace
