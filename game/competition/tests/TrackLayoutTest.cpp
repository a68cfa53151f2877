#include "game/competition/CollisionBase.h"
#include "game/competition/GuideRange.h"
#include "game/core/Obstacle.h"
#include "game/core/TrackConfig.h"
#include "game/competition/TrackManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

class TrackLayoutTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The obstacle templates carry colliders and bodies.
        engine::BindPhysics(engine());
    }

    game::TrackManager* MakeTrack() {
        return engine::GameObject::Create("Track")->AddComponent<game::TrackManager>();
    }

    static void ExpectTrackPoint(const Vector3& actual, const Vector3& expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }

    static game::Obstacle TrackRod(float position, float height = 0.5f) {
        game::Obstacle o;
        o.Type = game::ObstacleType::Rod;
        o.Sizes = {height};
        o.Position = position;
        return o;
    }
};

TEST_F(TrackLayoutTest, TheRouteRunsThroughItsControlPointsWithDoubledEndsEitherWay) {
    const Vector3 a{0.0f, 0.0f, 0.0f}, b{10.0f, 0.0f, 10.0f}, c{20.0f, 0.0f, 0.0f};
    struct Case {
        bool reverse;
        Vector3 first, middle, last;
    } cases[] = {{false, a, b, c}, {true, c, b, a}};
    for (const Case& k : cases) {
        game::TrackManager* track = MakeTrack();
        track->TrackConfig.Reverse = k.reverse;
        track->BuildPath({a, b, c});
        ASSERT_EQ(track->pathPoints.size(), 301u);
        ExpectTrackPoint(track->pathPoints.front(), k.first, "start");
        ExpectTrackPoint(track->pathPoints[150], k.middle, "middle");
        ExpectTrackPoint(track->pathPoints.back(), k.last, "end");
        float length = 0.0f;
        for (std::size_t i = 1; i < track->pathPoints.size(); ++i) {
            length += Vector3::Distance(track->pathPoints[i - 1], track->pathPoints[i]);
        }
        EXPECT_NEAR(track->pathLength, length, 1e-3f);
        EXPECT_GT(track->pathLength, 28.28f) << "longer than the straight legs";
        EXPECT_NEAR(track->Routesize().x, 20.0f, 1e-3f);
    }
}

TEST_F(TrackLayoutTest, SpreadObstaclesAreWrittenBackAndPlacedAlongTheRoute) {
    game::TrackManager* track = MakeTrack();
    track->TrackConfig.TrackType = game::TrackType::Line;
    track->TrackConfig.Size = 1.0f;
    track->TrackConfig.PlaneSize = game::SceneSize::Large;
    track->TrackConfig.AveragePos = true;
    track->TrackConfig.Obstacles = {TrackRod(0.9f), TrackRod(0.1f), TrackRod(0.3f)};
    track->ResetScene();
    ASSERT_EQ(track->pathPoints.size(), 301u);
    const float expected[] = {0.25f, 0.5f, 0.75f};
    ASSERT_EQ(track->ObstacleItems().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(track->TrackConfig.Obstacles[i].Position, expected[i]);
        game::CollisionBase* item = track->ObstacleItems()[i].get();
        ASSERT_NE(item, nullptr);
        ExpectTrackPoint(item->transform()->position(), track->GetPoint(expected[i]), "placed on the route");
        EXPECT_NEAR(item->transform()->forward().z, 1.0f, 1e-3f) << "facing along the line";
    }
}

TEST_F(TrackLayoutTest, TheEndOfTheRouteKeepsTheDirectionOfTravel) {
    game::TrackManager* track = MakeTrack();
    track->BuildPath({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 40.0f}});
    for (float pos : {0.5f, 1.0f}) {
        Vector3 dir;
        const Vector3 point = track->GetPosInfo(dir, pos);
        EXPECT_NEAR(dir.z, 1.0f, 1e-3f) << pos;
        EXPECT_GT(point.z, 10.0f) << pos;
    }
    Vector3 dir;
    EXPECT_NEAR(track->GetPosInfo(dir, 1.0f).z, track->GetPoint(1.0f).z, 1e-4f);
}

TEST_F(TrackLayoutTest, GuideRangesOpenBeforeEachObstacleButTheLast) {
    game::TrackManager* track = MakeTrack();
    track->BuildPath({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 40.0f}});
    const float length = track->pathLength;
    ASSERT_GT(length, 0.0f);
    struct Case {
        std::vector<float> positions;
        std::vector<game::GuideRange> ranges;
    } cases[] = {
        {{0.5f}, {}},
        {{0.6f, 0.2f, 0.4f},
         {{0.2f - 1.5f / length, 0.2f + 1.0f / length}, {0.4f - 2.7f / length, 0.4f + 1.0f / length}}},
    };
    for (const Case& c : cases) {
        track->TrackConfig.Obstacles.clear();
        for (float p : c.positions) {
            track->TrackConfig.Obstacles.push_back(TrackRod(p));
        }
        const std::vector<game::GuideRange> ranges = track->GetGuideRange();
        ASSERT_EQ(ranges.size(), c.ranges.size());
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_NEAR(ranges[i].StartPos, c.ranges[i].StartPos, 1e-5f);
            EXPECT_NEAR(ranges[i].EndPos, c.ranges[i].EndPos, 1e-5f);
        }
    }
}

} // namespace
