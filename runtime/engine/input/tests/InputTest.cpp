/*
 * Checks, frame by frame, what game code sees of simulated input. The tests queue events through
 * InputSimulator, step the fixture's engine, and read Input either from a component's Update or
 * from an Update phase hook, both of which run after the frame's events were applied. The expected
 * values therefore depend on exact frame counts: one frame too few or too many shifts every later
 * reading.
 */
#include "runtime/engine/input/Input.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/input/InputSimulator.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class InputTest : public hftest::EngineFixture {};

// What Update saw of the input, one line per frame.
class InputProbe : public MonoBehaviour {
    HF_COMPONENT(InputProbe, "engine::tests::InputProbe")
public:
    std::vector<std::string> frames;
    void Update() override {
        // Touches print as [fingerId:phase] with the numeric TouchPhase, so [0:3] is finger 0 in
        // phase Ended. The flags follow in a fixed order because whole lines are compared.
        std::string line = "touches=" + std::to_string(Input::touchCount());
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            line += " [" + std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "]";
        }
        line += Input::GetMouseButtonDown(0) ? " mouseDown" : "";
        line += Input::GetMouseButton(0) ? " mouseHeld" : "";
        line += Input::GetMouseButtonUp(0) ? " mouseUp" : "";
        line += Input::GetKeyDown(KeyCode::Escape) ? " backDown" : "";
        line += Input::GetKey(KeyCode::Escape) ? " backHeld" : "";
        line += Input::GetKeyUp(KeyCode::Escape) ? " backUp" : "";
        line += Input::anyKeyDown() ? " any" : "";
        frames.push_back(line);
    }
};

TEST_F(InputTest, SimulatedInputIsVisibleForExactlyItsFrame) {
    auto* probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
    struct Case {
        const char* name;
        void (*feed)();
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"tap: began then ended, touch 0 acts as the mouse",
         [] {
             InputSimulator::Tap({10, 20});
         },
         {"touches=1 [0:0] mouseDown mouseHeld any", "touches=1 [0:3] mouseUp", "touches=0"}},
        {"back key: down one frame, held, up one frame",
         [] { InputSimulator::TapKey(KeyCode::Escape); },
         {"touches=0 backDown backHeld any", "touches=0 backUp", "touches=0"}},
        {"mouse click",
         [] {
             InputSimulator::Click({5, 5});
         },
         {"touches=0 mouseDown mouseHeld any", "touches=0 mouseUp", "touches=0"}},
        {"finger held across frames becomes stationary",
         [] {
             // Different fingers use different channels, so both land in one frame. Finger 3 is
             // first in the list and drives the mouse button, although its id is not 0.
             InputSimulator::PressFinger(3, {1, 1});
             InputSimulator::PressFinger(4, {2, 2});
         },
         {"touches=2 [3:0] [4:0] mouseDown mouseHeld any", "touches=2 [3:2] [4:2] mouseHeld"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one engine, so fingers or keys left down by one case must go before the
        // next. The extra frame's line is then cleared, leaving only frames from this case.
        Input::ResetInputAxes();
        StepFrames(1);
        probe->frames.clear();
        c.feed();
        StepFrames(static_cast<int>(c.expected.size()));
        EXPECT_EQ(probe->frames, c.expected);
    }
}

TEST_F(InputTest, DragMovesOneStepPerFrameWithDeltas) {
    // Three steps make five touch frames: the press at y 100, moves to 200, 300 and 400, then the
    // release. The sixth stepped frame has no touch and adds nothing to seen.
    InputSimulator::Drag({100, 100}, {100, 400}, 3);
    std::vector<Touch> seen;
    auto hook = engine().AddPhaseHook(Engine::Phase::Update, [&] {
        if (Input::touchCount() > 0) {
            seen.push_back(Input::GetTouch(0));
        }
    });
    StepFrames(6);
    engine().RemovePhaseHook(hook);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(seen[i].phase, TouchPhase::Moved);
        EXPECT_EQ(seen[i].position, (Vector2{100.0f, 100.0f + 100.0f * static_cast<float>(i)}));
        EXPECT_EQ(seen[i].deltaPosition, (Vector2{0.0f, 100.0f}));
    }
    EXPECT_EQ(seen[4].phase, TouchPhase::Ended);
    // The mouse position outlives the touch: a frame without touches leaves it where the finger
    // last was.
    EXPECT_EQ(Input::mousePosition(), (Vector3{100.0f, 400.0f, 0.0f}));
    EXPECT_EQ(InputSimulator::pendingCount(), 0u);
}

TEST_F(InputTest, PinchSpreadsTwoFingersAboutTheCentre) {
    InputSimulator::Pinch({500, 500}, 100, 300, 2);
    // Frame 1 presses and frames 2 and 3 move. At distance 300 each finger is 150 from the centre,
    // giving x 350 and 650.
    StepFrames(3);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{350, 500}));
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{650, 500}));
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

// The press is queued after the first frame's Input phase has passed, so the second frame reports
// it and the third no longer has the down edge.
TEST_F(InputTest, InputQueuedDuringUpdateWaitsForTheNextFrame) {
    bool fed = false;
    std::vector<bool> down;
    auto hook = engine().AddPhaseHook(Engine::Phase::Update, [&] {
        down.push_back(Input::GetKeyDown(KeyCode::Space));
        if (!fed) {
            fed = true;
            InputSimulator::PressKey(KeyCode::Space);
        }
    });
    StepFrames(3);
    engine().RemovePhaseHook(hook);
    EXPECT_EQ(down, (std::vector<bool>{false, true, false}));
}

// Both presses are applied in the same frame; the second finds finger 0 down and is dropped, not
// postponed.
TEST_F(InputTest, SingleTouchModeReportsOnlyTheFirstFinger) {
    Input::set_multiTouchEnabled(false);
    InputSimulator::PressFinger(0, {1, 1});
    InputSimulator::PressFinger(1, {2, 2});
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, GetTouchOutOfRangeIsLoggedAndEmpty) {
    StepFrames(1);
    // A default Touch also has finger id 0, so the logged message is what proves the index was
    // refused.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    ExpectLogContains("out of bounds");
}

} // namespace
} // namespace engine
