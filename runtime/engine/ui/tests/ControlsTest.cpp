/*
 * Exercises the UI controls both through their setters and through simulated taps, drags and keys.
 * Input is queued by InputSimulator and takes effect as StepFrames runs the engine, so checks on
 * it come after enough frames have passed. Listeners log what the controls raise, which lets the
 * tests check the number and order of notices as well as the final state. Positions given to the
 * helpers are offsets from the parent's centre, while taps use screen pixels with (500, 500) in
 * the middle.
 */
#include "runtime/engine/input/InputSimulator.h"
#include "runtime/engine/ui/Dropdown.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Toggle.h"
#include "runtime/engine/ui/ToggleGroup.h"
#include "runtime/engine/ui/tests/UiTestUtil.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;

class ControlsTest : public hftest::EngineFixture {};

// The listeners hold a reference to this struct, so it is filled in place and must outlive any
// change to its toggles. The pointers do not own their objects.
struct Tabs {
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::vector<std::string> notices;
};

// Three tab toggles in one group, each logging "<index>:<on|off>" on change.
void MakeTabs(Tabs& tabs, bool allowSwitchOff) {
    auto* canvas = uitest::MakeCanvas();
    tabs.group = GameObject::Create("Tabs", canvas->transform())->AddComponent<ToggleGroup>();
    tabs.group->set_allowSwitchOff(allowSwitchOff);
    for (int i = 0; i < 3; ++i) {
        // The tabs are centred at screen x 200, 500 and 800 and are 200 wide, so they do not
        // overlap and a tap can pick one.
        auto* t = uitest::MakeImage("Tab" + std::to_string(i), canvas->transform(), {-300.0f + 300.0f * i, 0},
                                    {200, 200})
                      ->gameObject()
                      ->AddComponent<Toggle>();
        t->set_group(tabs.group);
        t->onValueChanged().AddListener(
            [&tabs, i](bool on) { tabs.notices.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
        tabs.toggles.push_back(t);
    }
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    Tabs tabs;
    MakeTabs(tabs, false);
    tabs.toggles[0]->set_isOn(true);
    // Drops the "0:on" notice from the setup, so that the list holds just what the tap causes.
    tabs.notices.clear();

    // Tapping the third tab (screen x 800) switches the first off.
    InputSimulator::Tap({800, 500});
    StepFrames(3);
    EXPECT_FALSE(tabs.toggles[0]->isOn());
    EXPECT_TRUE(tabs.toggles[2]->isOn());
    // The off notice comes first because Set tells the group before it raises its own event.
    EXPECT_THAT(tabs.notices, ElementsAre("0:off", "2:on"));

    // Switching the only one on off is refused without allowSwitchOff.
    tabs.notices.clear();
    // Set stores false, finds no toggle on in the group, and puts the value back to true.
    tabs.toggles[2]->set_isOn(false);
    EXPECT_TRUE(tabs.toggles[2]->isOn());
    EXPECT_EQ(tabs.group->GetFirstActiveToggle(), tabs.toggles[2]);

    // SetAllTogglesOff overrides that and sends the notices; without callbacks it is silent.
    tabs.notices.clear();
    tabs.group->SetAllTogglesOff();
    EXPECT_FALSE(tabs.group->AnyTogglesOn());
    EXPECT_THAT(tabs.notices, ElementsAre("2:off"));
    // The previous call left no toggle on, so one is turned on silently to give the silent sweep
    // something to switch off.
    tabs.toggles[1]->SetIsOnWithoutNotify(true);
    tabs.notices.clear();
    tabs.group->SetAllTogglesOff(false);
    EXPECT_TRUE(tabs.notices.empty());
    EXPECT_FALSE(tabs.toggles[1]->isOn());
}

TEST_F(ControlsTest, ToggleGroupWithSwitchOffLetsTheLastOneGo) {
    Tabs tabs;
    MakeTabs(tabs, true);
    tabs.toggles[1]->set_isOn(true);
    tabs.toggles[1]->set_isOn(false);
    EXPECT_FALSE(tabs.group->AnyTogglesOn());
    // No notices come from the other tabs: they were already off, and Set returns early when the
    // value does not change.
    EXPECT_THAT(tabs.notices, ElementsAre("1:on", "1:off"));
}

TEST_F(ControlsTest, SliderClampsAndRoundsToWholeNumbers) {
    struct Case {
        float set;
        bool wholeNumbers;
        float value;
        float normalized;
    };
    // Values are clamped to 0..10, and halves round to the even neighbour: 2.5 becomes 2 while 3.5
    // becomes 4. The normalized value is the result divided by 10.
    const Case cases[] = {
        {3.3f, false, 3.3f, 0.33f},  {3.3f, true, 3.0f, 0.3f}, {3.7f, true, 4.0f, 0.4f},
        {2.5f, true, 2.0f, 0.2f},    {3.5f, true, 4.0f, 0.4f}, {-5.0f, true, 0.0f, 0.0f},
        {12.0f, false, 10.0f, 1.0f},
    };
    auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
    slider->set_maxValue(10.0f);
    std::vector<float> raised;
    slider->onValueChanged().AddListener([&](float v) { raised.push_back(v); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // Starts from a value that no case ends on, so set_value is a real change and must raise
        // exactly one notice.
        slider->SetValueWithoutNotify(5.5f);
        slider->set_wholeNumbers(c.wholeNumbers);
        // Cleared after wholeNumbers is set, so a notice caused by rounding the start value would
        // not be counted.
        raised.clear();
        slider->set_value(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_NEAR(slider->normalizedValue(), c.normalized, 1e-6f);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_FLOAT_EQ(raised[0], c.value);
    }
}

TEST_F(ControlsTest, SliderFollowsAPressAlongItsTrack) {
    auto* canvas = uitest::MakeCanvas();
    // Track from screen x 300 to 700.
    auto* track = uitest::MakeImage("Slider", canvas->transform(), {0, 0}, {400, 50});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    // The fill has no size of its own; the slider shows its value by moving the anchors.
    auto* fill = uitest::MakeRect("Fill", track->transform(), {0, 0}, {0, 0});
    slider->set_fillRect(fill);
    slider->set_maxValue(100.0f);
    InputSimulator::Tap({400, 500});
    StepFrames(3);
    // The press is 100 pixels into a track of 400, a quarter of the way, which is 25 on a range up
    // to 100.
    EXPECT_FLOAT_EQ(slider->value(), 25.0f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextAndEndsTheEditOnReturn) {
    auto* canvas = uitest::MakeCanvas();
    auto* field = uitest::MakeImage("Field", canvas->transform(), {0, 0}, {400, 80})
                      ->gameObject()
                      ->AddComponent<InputField>();
    auto* label =
        uitest::MakeRect("Text", field->transform(), {0, 0}, {400, 80})->gameObject()->AddComponent<Text>();
    field->set_textComponent(label);
    // The limit counts the minus sign too, so "-12345" is already full.
    field->set_characterLimit(6);
    field->set_contentType(InputField::ContentType::IntegerNumber);
    std::vector<std::string> changes;
    std::vector<std::string> ended;
    field->onValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });

    InputSimulator::Tap({500, 500});
    StepFrames(3);
    EXPECT_TRUE(field->isFocused());
    InputSimulator::TypeText("-12a345678");
    StepFrames(1);
    InputSimulator::TapKey(KeyCode::Backspace);
    StepFrames(2);
    // The letter is dropped as not part of an integer, the limit cuts the rest to "-12345", and
    // Backspace removes the 5.
    EXPECT_EQ(field->text(), "-1234");
    EXPECT_EQ(label->text(), "-1234");
    // Text typed in one go is reported as a single change, not one per character.
    EXPECT_THAT(changes, ElementsAre("-12345", "-1234"));
    EXPECT_TRUE(ended.empty());

    // A replaced end-edit event drops the old listeners.
    std::vector<std::string> replaced;
    field->set_onEndEdit({});
    field->onEndEdit().AddListener([&](const std::string& t) { replaced.push_back(t); });
    InputSimulator::TapKey(KeyCode::Return);
    StepFrames(2);
    EXPECT_FALSE(field->isFocused());
    // The old listener stays silent although the edit has now ended, which shows that the
    // replacement dropped it.
    EXPECT_TRUE(ended.empty());
    EXPECT_THAT(replaced, ElementsAre("-1234"));
}

TEST_F(ControlsTest, DropdownShowsTheChosenOption) {
    auto* dropdown = GameObject::Create("Dropdown")->AddComponent<Dropdown>();
    auto* caption = GameObject::Create("Caption")->AddComponent<Text>();
    dropdown->set_captionText(caption);
    std::vector<int> raised;
    dropdown->onValueChanged().AddListener([&](int v) { raised.push_back(v); });
    dropdown->AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
    EXPECT_EQ(caption->text(), "Easy");
    dropdown->set_value(2);
    // Index 7 is past the last option and is clamped to 2, which is already chosen, so no second
    // notice is raised.
    dropdown->set_value(7);
    EXPECT_EQ(caption->text(), "Hard");
    EXPECT_THAT(raised, ElementsAre(2));
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
}

TEST_F(ControlsTest, ScrollRectDragMovesContentAndReportsItsPosition) {
    auto* canvas = uitest::MakeCanvas();
    auto* view = uitest::MakeImage("View", canvas->transform(), {0, 0}, {400, 400});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    auto* content = uitest::MakeRect("Content", view->transform(), {0, 0}, {400, 1200});
    // Anchored and pivoted at the top edge of the view, the content's anchored y is the distance
    // it has scrolled up. The anchors also stretch across the width, so a sizeDelta x of 0 means
    // as wide as the view.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 1200});
    content->set_anchoredPosition({0, 0});
    scroll->set_content(content);
    scroll->set_horizontal(false);
    // Clamped movement without inertia leaves the content where the drag put it, so exact
    // positions can be compared.
    scroll->set_movementType(ScrollRect::MovementType::Clamped);
    scroll->set_inertia(false);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "starts at the top";

    std::vector<Vector2> reported;
    scroll->onValueChanged().AddListener([&](Vector2 p) { reported.push_back(p); });
    // Drag up by 400 in steps of 100: the drag begins past the threshold, at the first step, and
    // follows the pointer from there, so the content rises 300 of its hidden 800.
    InputSimulator::Drag({500, 400}, {500, 800}, 4);
    StepFrames(7);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 300}));
    // Position 1 is the top and 0 the bottom, so 300 of 800 scrolled gives 1 - 300 / 800 = 0.625.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.625f, 1e-5f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, 0.625f, 1e-5f);

    // Dragging far past the end is clamped.
    InputSimulator::Drag({500, 320}, {500, 1320}, 2);
    StepFrames(5);
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 800}));

    scroll->set_verticalNormalizedPosition(0.25f);
    // A quarter up from the bottom is (1 - 0.25) * 800 = 600 scrolled.
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 600}));
}

} // namespace
} // namespace engine
