// The drawn stroke on screen: kept points at least minDistance apart, the smoothed line rebuilt at
// each, a tap drawing no vertices, a miss cutting the stroke and the line going 0.3 s of real time
// after the stroke ends, also in slow motion; a new stroke is never removed by the last one's close.
#include "game/care/tests/ActivityFrameSupport.h"
#include "game/core/GameSignals.h"
#include "game/training/DrawTest.h"
#include "game/training/TrainingData.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/render/LineRenderer.h"
#include "runtime/engine/time/Time.h"
#include "runtime/gestures/DragRecognizer.h"

#include <gtest/gtest.h>

namespace {

// Sends hand-made drags and game signals to the drawing component, then reads its kept points,
// line and effect. A stroke runs from Started through Updated to Ended, and its line outlives the
// last of these for a short while. Tests hold the line in an engine::Ref, which turns false once
// the object is destroyed, so its removal can be seen after the drawer has let go of it. Time
// scale is shared by the whole engine and has to be put back after each test.
class StrokeDrawTest : public activitytest::ActivityWorldTest {
protected:
    game::DrawTest* StrokeCanvas() {
        auto* drawer = engine::GameObject::Create("StrokeCanvas")->AddComponent<game::DrawTest>();
        StepFrames(1);
        return drawer;
    }
    // Calls the handler directly, with no recognizer in between. The movement is given apart from
    // the position, so a test can combine a far position with almost no movement.
    static void StrokeDrag(game::DrawTest* drawer, gestures::GesturePhase phase, float x, float y,
                           float dx = 1.0f) {
        gestures::DragGesture drag;
        drag.Phase = phase;
        drag.Position = engine::Vector2(x, y);
        drag.DeltaMove = engine::Vector2(dx, 0.0f);
        drawer->OnDragHandler(drag);
    }
    void TearDown() override {
        // Set back before the base tear-down, so that slow motion from one test cannot stretch the
        // next.
        engine::Time::set_timeScale(1.0f);
        ActivityWorldTest::TearDown();
    }
};

TEST_F(StrokeDrawTest, KeptPointsRebuildTheSmoothedLine) {
    using Phase = gestures::GesturePhase;
    auto* drawer = StrokeCanvas();
    StrokeDrag(drawer, Phase::Started, 100, 100);
    ASSERT_TRUE(drawer->m_LineRender);
    EXPECT_EQ(drawer->m_LineRender->positionCount(), 0) << "a tap draws no vertices";
    EXPECT_TRUE(drawer->m_InDraw);
    EXPECT_TRUE(drawer->m_InTimeDraw);
    ASSERT_TRUE(drawer->m_Effect);

    struct Step {
        float x;
        float dx;
        std::size_t kept;
        int vertices;
    };
    // Distances count from the last kept point. 103 is only 3 from 100, and 110 is far enough but
    // refused while the movement is 0.001. With a movement of 7 it is kept, 112 is again too near,
    // and 120 is kept. Two points draw 3 vertices and three draw 5.
    for (const Step s : {Step{103, 3, 1, 0}, Step{110, 0.001f, 1, 0}, Step{110, 7, 2, 3}, Step{112, 2, 2, 3},
                         Step{120, 8, 3, 5}}) {
        SCOPED_TRACE(s.x);
        StrokeDrag(drawer, Phase::Updated, s.x, 100, s.dx);
        EXPECT_EQ(drawer->m_PositionList.size(), s.kept);
        EXPECT_EQ(drawer->m_LineRender->positionCount(), s.vertices);
    }
    EXPECT_EQ(drawer->m_Effect->transform()->position(), engine::Vector3(120, 100, 10));
    EXPECT_EQ(drawer->m_LineRender->GetPositions().back(), engine::Vector3(120, 100, 10));
    // The tip trails the stroke: it is at 110 while the newest kept point is 120.
    const engine::Vector3 tip = drawer->GetTipPos();
    EXPECT_NEAR(tip.x, 110.0f, 1e-4f);

    // A separate reference, needed to follow the line after the stroke has ended.
    engine::Ref<engine::LineRenderer> line = drawer->m_LineRender;
    StrokeDrag(drawer, Phase::Ended, 130, 100);
    EXPECT_TRUE(drawer->m_PositionList.empty());
    EXPECT_FALSE(drawer->m_InDraw);
    // The release position itself became the last vertex, although the point list is already
    // empty.
    EXPECT_EQ(line->GetPositions().back(), engine::Vector3(130, 100, 10));
    // 0.2 s is short of the 0.3 s delay; the next 0.2 s passes it.
    StepSeconds(0.2f);
    EXPECT_TRUE(line);
    StepSeconds(0.2f);
    EXPECT_FALSE(line);
    EXPECT_FALSE(drawer->m_Effect);
    // With no stroke left, the tip falls back to the middle of the screen at depth 0.
    EXPECT_EQ(drawer->GetTipPos(), engine::Vector3(static_cast<float>(engine::Screen::width()) / 2.0f,
                                                   static_cast<float>(engine::Screen::height()) / 2.0f, 0.0f));
}

TEST_F(StrokeDrawTest, AMissCutsTheStrokeAndTheLineGoesInRealTimeEvenInSlowMotion) {
    using Phase = gestures::GesturePhase;
    auto* drawer = StrokeCanvas();
    // At this scale the 0.4 s stepped below amount to 0.032 s of game time. A delay counted in
    // scaled time would leave the line standing.
    engine::Time::set_timeScale(0.08f);
    StrokeDrag(drawer, Phase::Started, 0, 0);
    StrokeDrag(drawer, Phase::Updated, 10, 0);
    engine::Ref<engine::LineRenderer> line = drawer->m_LineRender;
    game::GameSignals::DrawMissSignal().Dispatch();
    EXPECT_TRUE(drawer->m_InMiss);
    StrokeDrag(drawer, Phase::Updated, 20, 0);
    StrokeDrag(drawer, Phase::Ended, 30, 0);
    // Two points were kept before the miss and make 3 vertices; neither the later update nor the
    // release adds to them.
    EXPECT_EQ(line->positionCount(), 3) << "no point after the miss";
    StepSeconds(0.4f);
    EXPECT_FALSE(line);
}

TEST_F(StrokeDrawTest, ANewStrokeIsNotRemovedByTheLastOnesCloseAndPausesStopDrawing) {
    using Phase = gestures::GesturePhase;
    auto* drawer = StrokeCanvas();
    StrokeDrag(drawer, Phase::Started, 0, 0);
    StrokeDrag(drawer, Phase::Updated, 10, 0);
    StrokeDrag(drawer, Phase::Ended, 20, 0);
    // The first line's 0.3 s are still running when the second stroke starts, and the 0.5 s below
    // carry the clock past that pending close.
    StepSeconds(0.1f);
    StrokeDrag(drawer, Phase::Started, 50, 50);
    engine::Ref<engine::LineRenderer> second = drawer->m_LineRender;
    StepSeconds(0.5f);
    EXPECT_TRUE(second);
    EXPECT_TRUE(drawer->m_InDraw);

    game::GameSignals::DrawEnableSignal().Dispatch(false);
    StrokeDrag(drawer, Phase::Updated, 80, 50);
    // 80 is 30 away from the start at 50, so distance alone would have kept it.
    EXPECT_EQ(drawer->m_PositionList.size(), 1u);
    game::GameSignals::DrawEnableSignal().Dispatch(true);
    auto runState = std::make_shared<game::TrainingData>();
    runState->isGamePause = true;
    // The drawer shares this object, so changing the flag here pauses and resumes it without
    // another call.
    drawer->m_TrainingData = runState;
    StrokeDrag(drawer, Phase::Updated, 80, 50);
    EXPECT_EQ(drawer->m_PositionList.size(), 1u);
    runState->isGamePause = false;
    StrokeDrag(drawer, Phase::Updated, 80, 50);
    EXPECT_EQ(drawer->m_PositionList.size(), 2u);
}

} // namespace
