/*
 * Tests the game clock on two levels: a bare TimeState fed with chosen frame deltas, and the
 * static Time functions read while the fixture steps whole frames. The TimeState tests call
 * BeginFrame first, then drain NextFixedStep or read the clocks. The fixture tests compare what a
 * component sees inside and outside a fixed step, and how scaled, unscaled and real time drift
 * apart.
 */
#include "runtime/engine/time/Time.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/time/TimeState.h"
#include "testing/engine/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace enginetest {

using engine::Time;
using engine::TimeState;

// Drains NextFixedStep after each BeginFrame, so unspent time carries over in t. With dt 0.05 and
// a 0.02 step, the first frame runs 2 steps and leaves 0.01; the second has 0.06 and runs 3.
std::vector<int> FixedStepsPerFrame(TimeState& t, double dt, int frames) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
        t.BeginFrame(dt, 0.0);
        int n = 0;
        while (t.NextFixedStep()) {
            ++n;
        }
        out.push_back(n);
    }
    return out;
}

TEST(TimeState, FixedStepsPerFrameForAGivenDelta) {
    struct Case {
        double dt;
        double timeScale;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {0.02, 1.0, {1, 1, 1, 1}}, {1.0 / 60.0, 1.0, {0, 1, 1, 1, 1, 1, 0}}, // 5 steps in 6 frames of 1/60 s
        {0.05, 1.0, {2, 3, 2, 3}}, {0.1, 0.5, {2, 3, 2, 3}},
        {1.0, 1.0, {16, 16}}, // clamped to maximumDeltaTime (1/3 s)
        {0.1, 0.0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " timeScale " << c.timeScale);
        TimeState t;
        t.set_timeScale(c.timeScale);
        EXPECT_EQ(FixedStepsPerFrame(t, c.dt, static_cast<int>(c.steps.size())), c.steps);
        EXPECT_FALSE(t.inFixedTimeStep());
    }
}

TEST(TimeState, ScaledTimeIsClampedAndPausableWhileUnscaledTimeRuns) {
    TimeState t;
    t.BeginFrame(2.0, 0.0);
    EXPECT_NEAR(t.deltaTime(), 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(t.unscaledDeltaTime(), 2.0, 1e-9);
    t.set_timeScale(0.0);
    t.BeginFrame(0.5, 0.0);
    EXPECT_EQ(t.deltaTime(), 0.0);
    EXPECT_NEAR(t.time(), 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(t.unscaledTime(), 2.5, 1e-9);
    t.set_maximumDeltaTime(0.1);
    t.set_timeScale(2.0);
    t.BeginFrame(0.5, 0.0);
    // The scale comes before the clamp: 0.5 * 2 = 1.0, cut to 0.1. Clamping first would give 0.2.
    EXPECT_NEAR(t.deltaTime(), 0.1, 1e-9);
    EXPECT_EQ(t.frameCount(), 3);

    // Out-of-range values are ignored, so the earlier settings stay.
    t.set_timeScale(-1.0);
    t.set_fixedDeltaTime(0.0);
    EXPECT_EQ(t.timeScale(), 2.0);
    EXPECT_EQ(t.fixedDeltaTime(), 0.02);
}

class Sampler : public engine::MonoBehaviour {
    HF_COMPONENT(Sampler, "enginetest::Sampler")
public:
    std::vector<std::pair<bool, float>> fixed;
    // Starts at -1 so that a skipped Update fails the comparison.
    float updateDelta = -1.0f;
    void FixedUpdate() override { fixed.emplace_back(Time::inFixedTimeStep(), Time::deltaTime()); }
    void Update() override { updateDelta = Time::deltaTime(); }
};

class TimeTest : public hftest::EngineFixture {};

TEST_F(TimeTest, InsideFixedUpdateTimeReadsTheFixedClock) {
    auto* s = engine::GameObject::Create("S")->AddComponent<Sampler>();
    StepFrames(1, 0.05f); // Start frame: 2 fixed steps
    ASSERT_EQ(s->fixed.size(), 2u);
    EXPECT_TRUE(s->fixed[0].first);
    EXPECT_FLOAT_EQ(s->fixed[0].second, 0.02f);
    EXPECT_FLOAT_EQ(s->updateDelta, 0.05f);
    EXPECT_FALSE(Time::inFixedTimeStep());
    // Two steps of 0.02 fit in 0.05, so the fixed clock trails the frame by 0.01.
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.04f);
}

TEST_F(TimeTest, RealtimeComesFromTheRealClockAndMovesBetweenFrames) {
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.0f);
    realClock().Advance(1.5);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.5f);
    Time::set_timeScale(0.0f);
    // Ten frames of 0.1 add 1.0 to unscaled and real time alike; the 1.5 advanced by hand reaches
    // only the real clock.
    StepFrames(10, 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.5f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 10);
}

} // namespace enginetest
