// The training lap: the route sampled from its marks, positions by lap fraction (the finish answers
// the route's end, heading on), and a jump training's run over its four obstacles lap after lap until
// the horse is pulled up to stand-by.
#include "game/core/ActivityType.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingRouteControl.h"
#include "game/ui/ComAnimStateEvent.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Samples a route from a ring of marks and then runs a whole jump training along it, frame by
// frame. The route control turns the marks into points with running distances, and the game
// control asks it for the position and heading at a lap fraction to place both obstacles and
// horse. Each obstacle also gives a range of lap fractions in which the horse jumps. Stopping
// takes two steps: Release asks for the end, and the animation event for the stand-by state ends
// the run.
class TrainRunRouteTest : public hftest::EngineFixture {
protected:
    // A ring of marks on the ground, radius chosen so the lap is about 40 units long.
    engine::GameObject* TrainRunRoute(int marks, float radius = 6.4f) {
        auto* routeObject = engine::GameObject::Create("TrainRunRoute");
        // The object stays inactive while it is put together, so that its components wake only
        // when a test activates it, with the marks and the obstacle root already set.
        routeObject->SetActive(false);
        auto* marksObject = engine::GameObject::Create("TrainRunMarks");
        for (int i = 0; i < marks; ++i) {
            // The marks are spread evenly over the full circle, with mark 0 at (radius, 0, 0);
            // with ten marks, mark 5 lies at half a turn, at (-radius, 0, 0).
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(marks);
            auto* mark = engine::GameObject::Create("Mark" + std::to_string(i), marksObject->transform());
            mark->transform()->set_position(engine::Vector3(radius * std::cos(a), 0.0f, radius * std::sin(a)));
        }
        auto* route = routeObject->AddComponent<game::TrainingRouteControl>();
        route->curPathParent = engine::Ref<engine::Transform>(marksObject->transform());
        return routeObject;
    }
};

TEST_F(TrainRunRouteTest, TheRouteIsSampledTwentyTimesPerMarkWithADistanceTable) {
    auto* routeObject = TrainRunRoute(10);
    routeObject->SetActive(true);
    auto* route = routeObject->GetComponent<game::TrainingRouteControl>();
    // Ten marks at 20 samples each give 200 steps and so 201 points. The distance table has one
    // entry per step, and its last entry is the whole length.
    EXPECT_EQ(route->maxPointCount, 200);
    ASSERT_EQ(route->pathPoints.size(), 201u);
    ASSERT_EQ(route->distanceMap().size(), 200u);
    EXPECT_NEAR(route->distanceMap().rbegin()->second, route->pathLength, 1e-4f);
    EXPECT_EQ(route->pathPoints.front(), route->curPathParent->GetChild(0)->position());
    // The path ends at the last mark and does not close the ring back to mark 0.
    EXPECT_EQ(route->pathPoints.back(), route->curPathParent->GetChild(9)->position());

    const engine::Vector3 last = route->pathPoints.back();
    const engine::Vector3 lastHeading = (last - route->pathPoints[199]).normalized();
    struct Case {
        float fraction;
        engine::Vector3 position;
        engine::Vector3 direction;
    };
    // Fractions outside 0 to 1 are held at the ends: -0.2 answers like 0 and 1.5 like 1. At the
    // end there is no next point, so the heading is that of the last step, from point 199 to point
    // 200.
    for (const Case& c : {Case{0.0f, route->pathPoints.front(), (route->pathPoints[1] - route->pathPoints[0]).normalized()},
                          Case{-0.2f, route->pathPoints.front(), (route->pathPoints[1] - route->pathPoints[0]).normalized()},
                          Case{1.0f, last, lastHeading}, Case{1.5f, last, lastHeading}}) {
        SCOPED_TRACE(c.fraction);
        engine::Vector3 direction;
        const engine::Vector3 at = route->GetPosInfo(direction, c.fraction);
        EXPECT_LT((at - c.position).magnitude(), 1e-4f);
        EXPECT_LT((direction - c.direction).magnitude(), 1e-4f);
        EXPECT_GT(direction.magnitude(), 0.99f) << "the horse keeps a heading at the finish";
    }
    // Half the lap lies half the length along the samples.
    engine::Vector3 direction;
    const engine::Vector3 half = route->CalculatePos(direction, 0.5f);
    float walked = 0.0f;
    std::size_t k = 0;
    // Walks whole steps for as long as their sum stays within half the length, which finds the
    // half-way step without using the route's own distance table. The answer must then lie no
    // further from point k than that one step is long.
    while (k + 1 < route->pathPoints.size() &&
           walked + engine::Vector3::Distance(route->pathPoints[k], route->pathPoints[k + 1]) <= route->pathLength / 2) {
        walked += engine::Vector3::Distance(route->pathPoints[k], route->pathPoints[k + 1]);
        ++k;
    }
    EXPECT_LT(engine::Vector3::Distance(half, route->pathPoints[k]), engine::Vector3::Distance(route->pathPoints[k], route->pathPoints[k + 1]) + 1e-4f);
}

TEST_F(TrainRunRouteTest, ARouteWithoutMarksAnswersTheOriginWithoutHeading) {
    auto* routeObject = engine::GameObject::Create("TrainRunBare");
    auto* route = routeObject->AddComponent<game::TrainingRouteControl>();
    route->InitRoute();
    // The heading starts with a value other than zero, so the check below proves that GetPosInfo
    // overwrites it even when there are no points.
    engine::Vector3 direction{1, 2, 3};
    EXPECT_EQ(route->GetPosInfo(direction, 0.4f), engine::Vector3::zero());
    EXPECT_EQ(direction, engine::Vector3::zero());
    EXPECT_TRUE(route->pathPoints.empty());
}

TEST_F(TrainRunRouteTest, AJumpTrainingJumpsAtEveryObstacleOnEveryLapUntilPulledUp) {
    auto* routeObject = TrainRunRoute(10);
    auto* obstacleRoot = engine::GameObject::Create("TrainRunObstacles");
    const engine::Ref<engine::GameObject> leftover(engine::GameObject::Create("OldObstacle", obstacleRoot->transform()));
    auto* game = routeObject->AddComponent<game::TrainingGameControl>();
    game->_obsatcleRoot = engine::Ref<engine::GameObject>(obstacleRoot);
    routeObject->SetActive(true);
    // The box is 1 high and centred at -0.5, so its top lies at height 0, level with the marks.
    auto* ground = engine::GameObject::Create("TrainRunGround");
    ground->set_layer(9);
    ground->AddComponent<engine::BoxCollider>()->set_size(engine::Vector3(100.0f, 1.0f, 100.0f));
    ground->transform()->set_position(engine::Vector3(0.0f, -0.5f, 0.0f));
    auto* horseRoot = engine::GameObject::Create("TrainRunHorseRoot");
    // The horse starts well away from the route, so finding it on the first point shows that
    // InitMiniGame moved it there.
    horseRoot->transform()->set_position(engine::Vector3(50.0f, 3.0f, 50.0f));
    StepFrames(1);

    auto* route = routeObject->GetComponent<game::TrainingRouteControl>();
    game->InitMiniGame(game::ActivityType::TrainObstacle, nullptr, horseRoot->transform(), nullptr);
    EXPECT_EQ(horseRoot->transform()->position(), route->pathPoints.front());
    // Destroyed objects go at the end of the frame, so one frame has to pass before the leftover
    // is gone and the child count is exactly four.
    StepFrames(1);
    EXPECT_FALSE(leftover) << "obstacles of an earlier run are removed";
    ASSERT_EQ(game->obstacles().size(), 4u);
    EXPECT_EQ(obstacleRoot->transform()->childCount(), 4);
    ASSERT_EQ(game->_jumpPosList.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Each obstacle stands in the middle of its quarter of the lap: 0.125, 0.375, 0.625 and
        // 0.875.
        const float at = (static_cast<float>(i) + 0.5f) * 0.25f;
        engine::Vector3 direction;
        const engine::Vector3 expected = route->GetPosInfo(direction, at) + engine::Vector3(0.0f, 0.03f, 0.0f);
        EXPECT_LT((game->obstacles()[i]->transform()->position() - expected).magnitude(), 1e-4f);
        // A jump starts 4 units before its obstacle and ends 2 units after it, divided by the path
        // length to give lap fractions. The path has to be longer than 32 units, or the first
        // start, 0.125 - 4 / length, would fall below 0.
        EXPECT_NEAR(game->_jumpPosList[i].StartPos, at - 4.0f / route->pathLength, 1e-6f);
        EXPECT_NEAR(game->_jumpPosList[i].EndPos, at + 2.0f / route->pathLength, 1e-6f);
    }

    game->DoStartGame();
    std::vector<float> jumpStarts;
    bool wasJumping = false;
    const float lapSeconds = route->pathLength / game->_moveSpeed;
    // Two and a half laps at 60 frames a second. The third lap ends near 0.5, past the starts of
    // its first two jumps but short of the third at 0.625 - 4 / length, so the count below is 4 +
    // 4 + 2 = 10.
    const int frames = static_cast<int>(2.5f * lapSeconds * 60.0f);
    float worstOffRoute = 0.0f;
    for (int f = 0; f < frames; ++f) {
        StepFrames(1);
        // The trigger stays set over many frames of one jump, so only its change from clear to set
        // counts as a start.
        if (game->haveTrigger && !wasJumping) {
            jumpStarts.push_back(game->_curPercent);
        }
        wasJumping = game->haveTrigger;
        engine::Vector3 direction;
        const engine::Vector3 onRoute = route->GetPosInfo(direction, game->_curPercent);
        worstOffRoute = std::max(worstOffRoute, engine::Vector3::Distance(horseRoot->transform()->position(), onRoute));
    }
    EXPECT_EQ(game->lapCount(), 2);
    EXPECT_EQ(game->animIndex, 0) << "the boy's animation alternates each lap";
    ASSERT_EQ(jumpStarts.size(), 10u) << "four jumps a lap, two of the third lap";
    for (std::size_t j = 0; j < jumpStarts.size(); ++j) {
        // Jumps are matched to obstacles in route order and start again with each lap: jump 8 is
        // obstacle 0 of the third lap. Each has to begin within a hundredth of a lap after its
        // range opens.
        const game::GuideRange& range = game->_jumpPosList[j % 4];
        EXPECT_GE(jumpStarts[j], range.StartPos);
        EXPECT_LT(jumpStarts[j], range.StartPos + 0.01f);
    }
    EXPECT_LT(worstOffRoute, 0.05f);
    EXPECT_EQ(horseRoot->transform()->position().y, 0.0f);

    // Release only marks the run as ending and clears the jump ranges, so no further jump can
    // start while the horse goes on moving.
    game->Release();
    EXPECT_TRUE(game->needOver);
    EXPECT_TRUE(game->_jumpPosList.empty());
    const float before = game->_curPercent;
    StepFrames(10);
    EXPECT_TRUE(game->_trainingStart) << "the horse runs on until it stands";
    EXPECT_NE(game->_curPercent, before);
    auto* animatorObject = engine::GameObject::Create("TrainRunAnimator");
    auto* animator = animatorObject->AddComponent<engine::Animator>();
    // Entering the "horse_pullstandby" state is what stops the run. The event is shared and
    // carries the state's name, so a bare animator made here is enough to raise it.
    game::ComAnimStateEvent::animStateEnterEvent().Invoke(*animator, engine::AnimatorStateInfo{}, "horse_pullstandby");
    EXPECT_FALSE(game->_trainingStart);
    const float stopped = game->_curPercent;
    StepFrames(10);
    EXPECT_EQ(game->_curPercent, stopped);

    // The obstacles are children of their own root and not of the route object, so they do not go
    // with it by themselves; the game has to remove them when it is destroyed.
    engine::Object::Destroy(routeObject);
    StepFrames(1);
    EXPECT_EQ(obstacleRoot->transform()->childCount(), 0) << "the obstacles go with the game";
}

} // namespace
