// The god-mode message overlay and the frame-rate label: what they show, when, and that outside a
// development build with the debug settings on they neither show nor keep anything.
#include "debug/tools/FpsCounterTxt.h"
#include "debug/tools/OnGUIDebug.h"
#include "debug/tools/tests/PrototypeTestSupport.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/GUIRecorder.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prototypetest {

using debugtools::FpsCounterTxt;
using debugtools::OnGUIDebug;

// Drives the message overlay and the frame-rate label frame by frame and judges them by what
// reaches the GUI recorder, the static message list and the text component. Messages go in through
// Log, a stepped frame lets the overlay draw, and DrawnLabels or the recorder's Find reads the
// result. A check of drawn text therefore needs a frame stepped after the change it looks for. The
// message list is shared static state, so it is emptied around each test, while the switches and
// the build gate come from the base fixture.
class OverlayToolsTest : public PrototypeDebugFixture {
protected:
    void SetUp() override {
        PrototypeDebugFixture::SetUp();
        OnGUIDebug::allMessageList.clear();
    }
    void TearDown() override {
        OnGUIDebug::allMessageList.clear();
        PrototypeDebugFixture::TearDown();
    }
    // Filters the recorded calls down to labels and keeps their order, so front and back are the
    // first and last label drawn. The check with god mode off relies on labels of earlier frames
    // being gone from the recorder.
    static std::vector<std::string> DrawnLabels() {
        std::vector<std::string> shown;
        for (const engine::GUICall& call : engine::GUIRecorder::Get().calls()) {
            if (call.control == "Label") {
                shown.push_back(call.text);
            }
        }
        return shown;
    }
};

TEST_F(OverlayToolsTest, TheOverlayKeepsTheLastFifteenMessagesAndDrawsThemLineByLineInGodMode) {
    Switches().godMode = true;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    engine::Screen::SetResolution(800, 600, false);
    // Sixteen is one more than the list holds: messages 2 to 16 remain, which makes fifteen.
    for (int i = 1; i <= 16; ++i) {
        OnGUIDebug::Log("message " + std::to_string(i));
    }
    // The test makes no overlay object itself, so Log must have created it.
    ASSERT_NE(OnGUIDebug::commonDebug(), nullptr);
    EXPECT_EQ(OnGUIDebug::commonDebug()->gameObject()->name(), "MirraCommonDebug");
    StepFrames(1);
    const std::vector<std::string> shown = DrawnLabels();
    ASSERT_EQ(shown.size(), 15u);
    EXPECT_EQ(shown.front(), "message 2") << "the sixteenth message pushed out the first";
    EXPECT_EQ(shown.back(), "message 16");
    EXPECT_FLOAT_EQ(OnGUIDebug::lableHeight, 30.0f);
    const engine::GUICall* third = engine::GUIRecorder::Get().Find("Label", "message 4");
    ASSERT_NE(third, nullptr);
    // Message 4 is the third line kept, index 2, so y is 2 * 30 = 60. The width stays 1024 on an
    // 800 pixel screen, and a height of 33 lets each line reach 3 pixels into the next.
    EXPECT_FLOAT_EQ(third->rect.y, 60.0f);
    EXPECT_FLOAT_EQ(third->rect.width, 1024.0f);
    EXPECT_FLOAT_EQ(third->rect.height, 33.0f);

    Switches().godMode = false;
    StepFrames(1);
    EXPECT_TRUE(DrawnLabels().empty()) << "god mode off: the messages stay but nothing is drawn";
    EXPECT_EQ(OnGUIDebug::allMessageList.size(), 15u);
    engine::Screen::SetResolution(width, height, false);
}

TEST_F(OverlayToolsTest, ASecondOverlayRemovesItselfAndLaterMessagesGoToTheFirst) {
    OnGUIDebug::Log("first");
    ASSERT_NE(OnGUIDebug::commonDebug(), nullptr);
    engine::Ref<OnGUIDebug> first(OnGUIDebug::commonDebug());
    auto* other = engine::GameObject::Create("Other")->AddComponent<OnGUIDebug>();
    // A Ref tests false once its object is destroyed, which the raw pointer cannot tell.
    engine::Ref<OnGUIDebug> second(other);
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(OnGUIDebug::commonDebug(), first.get());
    OnGUIDebug::Log("second");
    EXPECT_EQ(OnGUIDebug::commonDebug(), first.get()) << "no second object for later messages";
    EXPECT_EQ(OnGUIDebug::allMessageList, (std::vector<std::string>{"first", "second"}));
}

TEST_F(OverlayToolsTest, OutsideADevelopmentBuildWithTheSwitchOnNothingIsKeptShownOrEchoed) {
    struct Case {
        const char* what;
        bool development;
        bool global;
        bool godMode;
        // Keeping a message needs the development build and the global switch; the echo needs god
        // mode as well.
        bool kept;
        bool echoed;
    };
    const Case cases[] = {
        {"development build, switch on, god mode", true, true, true, true, true},
        {"development build, switch on, no god mode", true, true, false, true, false},
        {"development build, switch off", true, false, true, false, false},
        {"store build", false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnGUIDebug::allMessageList.clear();
        ClearLog();
        SetGate(c.development, c.global);
        Switches().godMode = c.godMode;
        // The overlay made by the first case lives on into the later ones, so a case that keeps
        // nothing may still find one.
        const bool hadOverlay = OnGUIDebug::commonDebug() != nullptr;
        OnGUIDebug::Log("kept line");
        OnGUIDebug::NSLog("echo line");
        EXPECT_EQ(!OnGUIDebug::allMessageList.empty(), c.kept);
        EXPECT_EQ(OnGUIDebug::commonDebug() != nullptr, c.kept || hadOverlay);
        EXPECT_EQ(LogContains("echo line"), c.echoed);
        StepFrames(1);
        EXPECT_EQ(engine::GUIRecorder::Get().Find("Label", "kept line") != nullptr, c.kept && c.godMode);
    }
}

TEST_F(OverlayToolsTest, TheFrameRateLabelShowsTheAverageEveryHalfSecondWhileTheDisplayIsOn) {
    auto* go = engine::GameObject::Create("Fps");
    auto* label = go->AddComponent<engine::Text>();
    auto* fps = go->AddComponent<FpsCounterTxt>();
    Switches().m_IsFpsHudEnable = true;
    // This first frame does not count towards the half second: the next four make 0.4 s and the
    // fifth completes it.
    StepFrames(1, 0.1f);
    label->set_text("");
    StepFrames(4, 0.1f);
    EXPECT_EQ(label->text(), "") << "0.4 s counted: not yet";
    StepFrames(1, 0.1f);
    // Five frames in 0.5 s give 10 per second, and both counters then start over.
    EXPECT_EQ(label->text(), "10.00 FPS");
    EXPECT_EQ(fps->_frames, 0);
    EXPECT_FLOAT_EQ(fps->_timeleft, 0.5f);

    engine::Time::set_timeScale(0.0f);
    StepFrames(10, 0.1f);
    engine::Time::set_timeScale(1.0f);
    EXPECT_EQ(fps->_frames, 0) << "paused frames are not counted";
    // Ten frames of 0.05 s fill one interval again: 10 / 0.5 = 20.
    StepFrames(10, 0.05f);
    EXPECT_EQ(label->text(), "20.00 FPS");

    Switches().m_IsFpsHudEnable = false;
    label->set_text("");
    // A full second, two intervals long, so a running counter would have written by now.
    StepFrames(20, 0.05f);
    EXPECT_EQ(label->text(), "") << "display off: the label is left alone";
}

} // namespace prototypetest
