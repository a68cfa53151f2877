// The finger-gesture recognizers fed by simulated touches: which recognizer each gesture reaches
// (exclusive, as the studio sets them up), the records' phases and values, thresholds, and the
// finger-down and finger-up detectors.
#include "runtime/gestures/DragRecognizer.h"
#include "runtime/gestures/FingerDownDetector.h"
#include "runtime/gestures/FingerUpDetector.h"
#include "runtime/gestures/PinchRecognizer.h"
#include "runtime/gestures/SwipeRecognizer.h"
#include "runtime/gestures/TapRecognizer.h"
#include "runtime/gestures/TwistRecognizer.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/InputSimulator.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gestures {
namespace {

using engine::InputSimulator;
using engine::Vector2;

// Puts the recognizers and both detectors on one object, so the same simulated touches are offered
// to all of them, and copies their records into lists that the tests examine. GoogleTest builds a
// new fixture for each test, so the lists start empty; within a test they keep growing unless
// cleared.
class GestureRecognizersTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        auto* go = engine::GameObject::Create("Gestures");
        tap = go->AddComponent<TapRecognizer>();
        swipe = go->AddComponent<SwipeRecognizer>();
        drag = go->AddComponent<DragRecognizer>();
        twoFingerDrag = go->AddComponent<DragRecognizer>();
        // A second recognizer of the same type, told apart only by its finger count.
        twoFingerDrag->set_RequiredFingerCount(2);
        pinch = go->AddComponent<PinchRecognizer>();
        twist = go->AddComponent<TwistRecognizer>();
        for (GestureRecognizer* r :
             std::vector<GestureRecognizer*>{tap, swipe, drag, twoFingerDrag, pinch, twist}) {
            // Makes tap and swipe fail their press once a second finger is down; otherwise a quick
            // two-finger gesture could also count as a swipe.
            r->exclusive = true;
            r->sendMessages = false;
        }
        down = go->AddComponent<FingerDownDetector>();
        up = go->AddComponent<FingerUpDetector>();
        tap->OnTap.Subscribe([this](const TapGesture& g) { taps.push_back(g); });
        swipe->OnSwipe.Subscribe([this](const SwipeGesture& g) { swipes.push_back(g); });
        drag->OnDrag.Subscribe([this](const DragGesture& g) { drags.push_back(g); });
        twoFingerDrag->OnDrag.Subscribe([this](const DragGesture& g) { twoFingerDrags.push_back(g); });
        pinch->OnPinch.Subscribe([this](const PinchGesture& g) { pinches.push_back(g); });
        twist->OnTwist.Subscribe([this](const TwistGesture& g) { twists.push_back(g); });
        down->OnFingerDown.Subscribe([this](const FingerDownEvent& e) { downs.push_back(e); });
        up->OnFingerUp.Subscribe([this](const FingerUpEvent& e) { ups.push_back(e); });
    }
    // Steps until every queued touch was seen, and one frame more.
    void Run() {
        while (InputSimulator::pendingCount() > 0) {
            StepFrames(1);
        }
        StepFrames(1);
    }
    // Reduces the lists to one number per gesture, so a whole case can be compared at once and a
    // mismatch shows every recognizer's count.
    std::map<std::string, int> Counts() const {
        // Continuous gestures raise many records, so only Started ones are counted. Tap and swipe
        // records arrive once, already Ended, and are counted by list size.
        auto started = [](const auto& records) {
            int n = 0;
            for (const auto& r : records) {
                n += r.Phase == GesturePhase::Started ? 1 : 0;
            }
            return n;
        };
        return {{"tap", static_cast<int>(taps.size())},
                {"swipe", static_cast<int>(swipes.size())},
                {"drag", started(drags)},
                {"twoFingerDrag", started(twoFingerDrags)},
                {"pinch", started(pinches)},
                {"twist", started(twists)}};
    }

    TapRecognizer* tap = nullptr;
    SwipeRecognizer* swipe = nullptr;
    DragRecognizer* drag = nullptr;
    DragRecognizer* twoFingerDrag = nullptr;
    PinchRecognizer* pinch = nullptr;
    TwistRecognizer* twist = nullptr;
    FingerDownDetector* down = nullptr;
    FingerUpDetector* up = nullptr;
    std::vector<TapGesture> taps;
    std::vector<SwipeGesture> swipes;
    std::vector<DragGesture> drags;
    std::vector<DragGesture> twoFingerDrags;
    std::vector<PinchGesture> pinches;
    std::vector<TwistGesture> twists;
    std::vector<FingerDownEvent> downs;
    std::vector<FingerUpEvent> ups;
};

// Two fingers turning about (500, 500) at radius 100, from 0 to `degrees` in `steps` frames.
void SimulateTwist(float degrees, int steps) {
    auto at = [](float deg, int finger) {
        // Finger 0 sits opposite finger 1. At 0 degrees they are at (400, 500) and (600, 500), so
        // the line from finger 0 to finger 1 has exactly the angle asked for, while the gap stays
        // 200 and the centre stays put.
        const float r = (deg + (finger == 0 ? 180.0f : 0.0f)) * 3.14159265f / 180.0f;
        return Vector2(500.0f + 100.0f * std::cos(r), 500.0f + 100.0f * std::sin(r));
    };
    InputSimulator::PressFinger(0, at(0, 0));
    InputSimulator::PressFinger(1, at(0, 1));
    for (int i = 1; i <= steps; ++i) {
        // Computed from the whole angle each time rather than added up, so the last step lands on
        // `degrees`.
        const float d = degrees * static_cast<float>(i) / static_cast<float>(steps);
        InputSimulator::MoveFinger(0, at(d, 0));
        InputSimulator::MoveFinger(1, at(d, 1));
    }
    InputSimulator::ReleaseFinger(0);
    InputSimulator::ReleaseFinger(1);
}

// Two fingers 200 apart moving together by `by` in `steps` frames.
void SimulateTwoFingerDrag(Vector2 by, int steps) {
    InputSimulator::PressFinger(0, {400, 500});
    InputSimulator::PressFinger(1, {600, 500});
    for (int i = 1; i <= steps; ++i) {
        // Both fingers get the same offset, so neither their gap nor their angle changes and pinch
        // and twist have nothing to report.
        const Vector2 d = by * (static_cast<float>(i) / static_cast<float>(steps));
        InputSimulator::MoveFinger(0, Vector2(400, 500) + d);
        InputSimulator::MoveFinger(1, Vector2(600, 500) + d);
    }
    InputSimulator::ReleaseFinger(0);
    InputSimulator::ReleaseFinger(1);
}

// Checks both sides of each gesture: the recognizer meant for it reports, and the others stay
// silent.
TEST_F(GestureRecognizersTest, EachGestureReachesItsOwnRecognizer) {
    struct Case {
        std::string what;
        std::function<void()> simulate;
        std::map<std::string, int> expected;
    };
    const std::vector<Case> cases = {
        {"tap",
         [] {
             InputSimulator::Tap({300, 300});
         },
         {{"tap", 1}}},
        {"slow long drag",
         [] {
             // At the 60 frames a second these tests step by, 60 frames last a second, past the
             // swipe's limit of 0.5, so only the drag reports.
             InputSimulator::Drag({100, 100}, {100, 400}, 60);
         },
         {{"drag", 1}}},
        {"quick flick",
         [] {
             // The same distance in a few frames is also a swipe: 300 pixels is above the minimum
             // of 50, and drag and swipe don't exclude each other.
             InputSimulator::Drag({100, 100}, {400, 100}, 5);
         },
         {{"drag", 1}, {"swipe", 1}}},
        {"pinch",
         [] {
             InputSimulator::Pinch({500, 500}, 200, 400, 10);
         },
         {{"pinch", 1}}},
        {"twist", [] { SimulateTwist(45, 10); }, {{"twist", 1}}},
        {"two-finger drag",
         [] {
             SimulateTwoFingerDrag({0, 150}, 10);
         },
         {{"twoFingerDrag", 1}}},
    };
    for (const Case& c : cases) {
        // The recognizers live on through all the cases; only the records are cleared, so each
        // case counts its own.
        taps.clear();
        swipes.clear();
        drags.clear();
        twoFingerDrags.clear();
        pinches.clear();
        twists.clear();
        c.simulate();
        Run();
        // Starts with zero for every recognizer, so a case lists only what it expects and a stray
        // report still fails it.
        std::map<std::string, int> expected = {{"tap", 0},           {"swipe", 0}, {"drag", 0},
                                               {"twoFingerDrag", 0}, {"pinch", 0}, {"twist", 0}};
        for (const auto& [name, n] : c.expected) {
            expected[name] = n;
        }
        EXPECT_EQ(Counts(), expected) << c.what;
    }
}

TEST_F(GestureRecognizersTest, RecordsCarryPhasesAndValues) {
    InputSimulator::Drag({100, 100}, {100, 400}, 30);
    Run();
    // With three records at least one lies between the first and the last, so the loop below
    // really checks an Updated phase.
    ASSERT_GE(drags.size(), 3u);
    EXPECT_EQ(drags.front().Phase, GesturePhase::Started);
    EXPECT_EQ(drags.back().Phase, GesturePhase::Ended);
    for (std::size_t i = 1; i + 1 < drags.size(); ++i) {
        EXPECT_EQ(drags[i].Phase, GesturePhase::Updated);
    }
    EXPECT_EQ(drags.back().StartPosition, Vector2(100, 100));
    EXPECT_NEAR(drags.back().TotalMove.y, 300.0f, 1e-3f);
    float sum = 0.0f;
    for (const DragGesture& g : drags) {
        sum += g.DeltaMove.y;
    }
    EXPECT_NEAR(sum, 300.0f, 1e-3f) << "the deltas add up to the whole move";

    InputSimulator::Pinch({500, 500}, 200, 100, 10);
    Run();
    ASSERT_FALSE(pinches.empty());
    float gapChange = 0.0f;
    for (const PinchGesture& g : pinches) {
        gapChange += g.Delta;
    }
    // The deltas must join without gaps: Started covers the change since landing, each later
    // record the change since the one before, so their sum is the final gap less the first, 100 -
    // 200.
    EXPECT_NEAR(gapChange, -100.0f, 1e-2f);
    EXPECT_NEAR(pinches.back().Gap, 100.0f, 1e-2f);
    EXPECT_EQ(pinches.back().Position, Vector2(500, 500));

    SimulateTwist(60, 12);
    Run();
    ASSERT_FALSE(twists.empty());
    // The total includes the part turned before recognition, so it reaches the full 60 degrees
    // rather than 60 less the tolerance.
    EXPECT_NEAR(twists.back().TotalRotation, 60.0f, 0.1f);
    EXPECT_EQ(twists.back().Phase, GesturePhase::Ended);

    InputSimulator::Drag({100, 100}, {100, 20}, 3);
    Run();
    // The list was not cleared, so a single record also shows that the earlier slow drag, pinch
    // and twist raised no swipe.
    ASSERT_EQ(swipes.size(), 1u);
    // Positive y is up here, so going from y 100 to 20 is a swipe down.
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::Down);
    EXPECT_NEAR(swipes[0].Move.y, -80.0f, 1e-3f);
    EXPECT_GT(swipes[0].Velocity, 0.0f);
}

TEST_F(GestureRecognizersTest, ThresholdsKeepSmallMovementsQuiet) {
    InputSimulator::Drag({100, 100}, {104, 100}, 4); // within the tolerances
    Run();
    // Four pixels are within the tap's tolerance of 10 and far below the swipe's minimum of 50.
    EXPECT_EQ(taps.size(), 1u) << "a press that barely moved is still a tap";
    EXPECT_TRUE(drags.empty());
    EXPECT_TRUE(swipes.empty());

    InputSimulator::PressFinger(0, {100, 100});
    StepFrames(40); // held for two thirds of a second
    InputSimulator::ReleaseFinger(0);
    Run();
    // Still the one tap from before: two thirds of a second is past the tap's limit of 0.5.
    EXPECT_EQ(taps.size(), 1u) << "a long press is no tap";
}

TEST_F(GestureRecognizersTest, DetectorsReportEveryFingerOnce) {
    InputSimulator::PressFinger(0, {10, 10});
    // Ids 0 and 3 leave a gap, so a detector that reported a position in the touch list instead of
    // the finger's id would be caught.
    InputSimulator::PressFinger(3, {20, 20});
    StepFrames(10);
    InputSimulator::ReleaseFinger(3);
    InputSimulator::CancelFinger(0);
    Run();
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].FingerIndex, 0);
    EXPECT_EQ(downs[1].FingerIndex, 3);
    EXPECT_EQ(downs[1].Position, Vector2(20, 20));
    ASSERT_EQ(ups.size(), 2u) << "a lifted and a cancelled finger, in the same frame";
    // The sum accepts either order, since the two fingers go up together: 0 + 3 or 3 + 0.
    EXPECT_EQ(ups[0].FingerIndex + ups[1].FingerIndex, 3);
    // Ten frames held are about 0.17 seconds, which leaves room above the bound.
    EXPECT_GT(ups[0].TimeHeldDown, 0.1f);
    EXPECT_GT(ups[1].TimeHeldDown, 0.1f);
}

} // namespace
} // namespace gestures
