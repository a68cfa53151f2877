/*
 * Runs immediate-mode GUI code without a display and checks what the recorder logged. A panel
 * component issues its controls in OnGUI, the recorder keeps the calls of the latest frame with
 * rectangle, style and window, and presses queued on the recorder come back as return values in
 * the next frame. The remaining tests check text measurement and style lookup directly, without
 * stepping frames.
 */
#include "runtime/engine/render/GUI.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/render/GUILayout.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "runtime/engine/render/Texture2D.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A debug panel as game tools write them: a window with a layout inside, and a toggle.
class DebugPanel : public MonoBehaviour {
    HF_COMPONENT(DebugPanel, "enginetest::DebugPanel")
public:
    void OnGUI() override {
        GUI::Box({10, 10, 200, 100}, "Stats");
        GUI::DrawTexture({0, 0, 32, 32}, icon);
        GUI::Window(
            7, {300, 40, 200, 200},
            [this](int) {
                GUILayout::Label("Coins: 12");
                GUILayout::BeginHorizontal();
                if (GUILayout::Button("Add")) {
                    ++adds;
                }
                GUILayout::Button("Reset", {GUILayout::Width(80)});
                GUILayout::EndHorizontal();
            },
            "Cheats");
        // The toggle keeps no state of its own: it takes the old value and returns the new one, so
        // the result must be stored. The change flag is read right after it.
        verbose = GUI::Toggle({10, 120, 100, 20}, verbose, "Verbose");
        if (GUI::changed()) {
            ++toggleChanges;
        }
    }
    Texture2D* icon = nullptr;
    int adds = 0;
    int toggleChanges = 0;
    bool verbose = false;
};

class GUITest : public hftest::EngineFixture {};

TEST_F(GUITest, OnGUIRecordsEachFramesControlsWithTheirRects) {
    auto* panel = GameObject::Create("Panel")->AddComponent<DebugPanel>();
    panel->icon = Texture2D::Create(32, 32);
    StepFrames(2);

    const GUIRecorder& gui = GUIRecorder::Get();
    std::vector<std::string> controls;
    for (const GUICall& c : gui.calls()) {
        controls.push_back(c.control + ":" + c.text);
    }
    EXPECT_EQ(controls,
              (std::vector<std::string>{"Box:Stats", "DrawTexture:", "Window:Cheats", "Label:Coins: 12",
                                        "Button:Add", "Button:Reset", "Toggle:Verbose"}))
        << "one frame's calls, not two";

    const GUIStyle& label = GUI::skin().label;
    const GUIStyle& button = GUI::skin().button;
    // Layout inside the window starts at its corner; the label's size is the text metric.
    const GUICall* coins = gui.Find("Label", "Coins: 12");
    ASSERT_NE(coins, nullptr);
    // The text has 9 characters of 6.5 each, so 58.5 wide and one line of 13 high, before padding.
    EXPECT_EQ(coins->rect,
              Rect(300, 40, 9 * 6.5f + label.padding.horizontal(), 13.0f + label.padding.vertical()));
    EXPECT_EQ(coins->windowId, 7);
    EXPECT_EQ(coins->style, "label");
    // The buttons sit side by side under the label.
    const GUICall* add = gui.Find("Button", "Add");
    const GUICall* reset = gui.Find("Button", "Reset");
    ASSERT_TRUE(add && reset);
    EXPECT_EQ(add->rect.y, coins->rect.yMax());
    EXPECT_EQ(add->rect.width, 3 * 6.5f + button.padding.horizontal());
    EXPECT_EQ(reset->rect.x, add->rect.xMax());
    // The explicit width replaces the measured one and gets no padding on top.
    EXPECT_EQ(reset->rect.width, 80.0f);
    EXPECT_EQ(gui.Find("DrawTexture", "")->texture.get(), panel->icon);
    // Controls drawn outside a window carry -1.
    EXPECT_EQ(gui.Find("Box", "Stats")->windowId, -1);
}

TEST_F(GUITest, APressedButtonReportsInTheNextFrameOnly) {
    auto* panel = GameObject::Create("Panel")->AddComponent<DebugPanel>();
    StepFrames(1);
    EXPECT_EQ(panel->adds, 0);

    GUIRecorder::Get().PressButton("Add");
    // Presses are matched by text, so the same call also flips a toggle.
    GUIRecorder::Get().PressButton("Verbose");
    StepFrames(1);
    EXPECT_EQ(panel->adds, 1);
    EXPECT_TRUE(panel->verbose);
    EXPECT_EQ(panel->toggleChanges, 1);
    EXPECT_TRUE(GUIRecorder::Get().Find("Button", "Add")->pressed);
    EXPECT_FALSE(GUIRecorder::Get().Find("Button", "Reset")->pressed);

    // The presses are used up by now. The counters must stand still, while the toggle keeps the
    // value the panel stored.
    StepFrames(2);
    EXPECT_EQ(panel->adds, 1);
    EXPECT_TRUE(panel->verbose);
    EXPECT_EQ(panel->toggleChanges, 1);
}

TEST_F(GUITest, CalcSizeFollowsTheFixedTextMetric) {
    GUIStyle style("custom");
    style.fontSize = 20;
    style.padding = {3, 5, 2, 2};
    struct Case {
        const char* text;
        Vector2 size;
    };
    // At font size 20 a Latin character is 10 wide, a CJK one 20, and a line is 20 high. Padding
    // adds 3 + 5 = 8 across and 2 + 2 = 4 down. Two lines are as wide as the longer one: "lines
    // here" has 10 characters, giving 108 by 44. Empty text still takes up one line.
    const Case cases[] = {
        {"", {8, 24}},
        {"Play", {4 * 10 + 8, 24}},
        {"two\nlines here", {10 * 10 + 8, 44}},
        {"\xE5\xAE\x9D\xE7\x9F\xB3", {2 * 20 + 8, 24}}, // two CJK characters, full width each
    };
    for (const Case& c : cases) {
        EXPECT_EQ(style.CalcSize(c.text), c.size) << c.text;
    }
    style.fixedWidth = 64;
    EXPECT_EQ(style.CalcSize("Play").x, 64);
    style.wordWrap = true;
    // Of the 58 given, 8 go to padding, leaving room for 5 characters. The 9 characters therefore
    // need two lines.
    EXPECT_EQ(style.CalcHeight("aaaa bbbb", 8 + 50), 2 * 20 + 4); // wraps at the space
}

TEST_F(GUITest, SkinsFindStylesByName) {
    GUISkin skin;
    GUIStyle heading("Heading");
    heading.fontSize = 30;
    skin.customStyles.push_back(heading);
    ASSERT_NE(skin.FindStyle("heading"), nullptr);
    EXPECT_EQ(skin.FindStyle("heading")->fontSize, 30);
    // Lookup ignores case and covers the built-in styles as well as the custom ones.
    EXPECT_EQ(skin.FindStyle("BUTTON"), &skin.button);
    // GetStyle returns a reference, so an unknown name falls back to the label style and logs the
    // problem.
    EXPECT_EQ(&skin.GetStyle("missing"), &skin.label);
    ExpectLogContains("has no style named 'missing'");
}

} // namespace
} // namespace engine

HF_REGISTER_COMPONENT(engine::DebugPanel)
