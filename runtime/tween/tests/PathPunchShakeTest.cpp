/*
 * Runs path, punch and shake tweens over one shared Vector3 and samples it after each simulated
 * frame. The fixture's getter and setter both work on that field, so a test sets the start value,
 * creates the tween, steps the manager and reads the field back. Where a tween has to end exactly
 * on a point, the vectors are compared for equality; the way there is checked by bounds on
 * distance, height or offset.
 */
#include "runtime/tween/tests/TweenTestSupport.h"

namespace tween {
namespace {

using engine::Vector3;

class PathPunchShakeTest : public testing::TweenFixture {
protected:
    Vector3 point;
    std::function<Vector3()> Get() {
        // Captures the fixture, not a copy of the point, so the tween reads whatever value the
        // field has when it asks.
        return [this] { return point; };
    }
    std::function<void(Vector3)> Set() {
        return [this](Vector3 v) { point = v; };
    }
};

TEST_F(PathPunchShakeTest, CatmullRomPathPassesThroughItsWaypointsAtConstantSpeed) {
    std::vector<Vector3> waypoints = {Vector3(10, 0, 0), Vector3(10, 10, 0), Vector3(0, 10, 0)};
    Tween::Path(Get(), Set(), waypoints, 3).SetEase(Ease::Linear);
    std::vector<Vector3> samples;
    for (int i = 0; i < 300; ++i) {
        Step(0.01f);
        samples.push_back(point);
    }
    Step(0.01f); // float steps add up to a little under 3 s
    EXPECT_EQ(point, Vector3(0, 10, 0));
    for (Vector3 w : waypoints) {
        // Starts above any distance that can occur here, so the first sample always replaces it.
        float closest = 1e9f;
        for (Vector3 s : samples) {
            closest = std::min(closest, Vector3::Distance(s, w));
        }
        EXPECT_LT(closest, 0.1f) << w.ToString();
    }
    // Equal time, equal distance along the curve.
    float first = Vector3::Distance(samples[0], samples[1]);
    // The bound i + 1 < size keeps the pair inside the vector, and the last real step is compared
    // too.
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
        EXPECT_NEAR(Vector3::Distance(samples[i], samples[i + 1]), first, first * 0.25f) << i;
    }
    // The curve is smooth where the straight path would turn a corner.
    EXPECT_GT(samples[99].y, 0.0f);
}

TEST_F(PathPunchShakeTest, LinearPathAndRelativeWaypoints) {
    point = Vector3(1, 1, 1);
    // The offsets are added to the start (1,1,1), which gives the corners (3,1,1) and (3,3,1). The
    // path is 2 + 2 = 4 units long and takes 4 s, so each step of one second moves one unit.
    Tween::Path(Get(), Set(), {Vector3(2, 0, 0), Vector3(2, 2, 0)}, 4, PathType::Linear)
        .SetEase(Ease::Linear)
        .SetRelative();
    Step(1.0f);
    EXPECT_EQ(point, Vector3(2, 1, 1));
    Step(1.0f);
    EXPECT_EQ(point, Vector3(3, 1, 1));
    Step(1.0f);
    EXPECT_EQ(point, Vector3(3, 2, 1));
    Step(1.0f);
    EXPECT_EQ(point, Vector3(3, 3, 1));
}

TEST_F(PathPunchShakeTest, PunchKicksOutAndSettlesAtTheStart) {
    point = Vector3(5, 0, 0);
    Tween::Punch(Get(), Set(), Vector3(0, 2, 0), 1, 4, 0.5f);
    float highest = 0.0f, lowest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Step(0.01f);
        highest = std::max(highest, point.y);
        lowest = std::min(lowest, point.y);
        // The punch has no x part, so x must stay exactly at its start during the whole swing.
        EXPECT_EQ(point.x, 5.0f);
    }
    EXPECT_EQ(point, Vector3(5, 0, 0));
    EXPECT_GT(highest, 1.5f);
    EXPECT_LE(highest, 2.0f);
    EXPECT_LT(lowest, -0.2f);        // swings back
    EXPECT_GT(lowest, -0.5f * 2.0f); // at most elasticity times the punch
}

TEST_F(PathPunchShakeTest, ShakeIsRepeatableStaysInsideItsStrengthAndEndsAtTheStart) {
    // Resets the point before each run, so that runs differ by seed alone and their samples can be
    // compared index by index.
    auto run = [this](std::uint32_t seed) {
        point = Vector3(1, 2, 3);
        TweenHandle h = Tween::Shake(Get(), Set(), 1, Vector3(0.5f, 0.25f, 0), 10, 90, true, seed);
        std::vector<Vector3> path;
        // The shake is killed when it completes, which ends the loop; the last sample is therefore
        // the settled value.
        while (h.IsActive()) {
            Step(0.02f);
            path.push_back(point);
        }
        return path;
    };
    std::vector<Vector3> a = run(42);
    std::vector<Vector3> b = run(42);
    std::vector<Vector3> c = run(43);
    // Fatal on purpose: the loop below uses the size of a to index b.
    ASSERT_EQ(a.size(), b.size());
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        differs = differs || !(a[i] == c[i]);
        Vector3 offset = a[i] - Vector3(1, 2, 3);
        EXPECT_LE(std::fabs(offset.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(offset.y), 0.25f + 1e-5f);
        // A strength of 0 on z must leave that axis untouched.
        EXPECT_EQ(offset.z, 0.0f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.back(), Vector3(1, 2, 3));
    // Without a seed the manager's generator decides, repeatably from its own seed.
    manager.SetRandomSeed(9);
    point = Vector3::zero();
    Tween::Shake(Get(), Set(), 1, Vector3::one());
    Step(0.3f);
    Vector3 first = point;
    // The first shake is only 0.3 s into its run and would go on writing to the same point if it
    // were left alive.
    Tween::KillAll();
    // Seeding again rewinds the generator, so the second shake gets the same seed as the first.
    manager.SetRandomSeed(9);
    point = Vector3::zero();
    Tween::Shake(Get(), Set(), 1, Vector3::one());
    Step(0.3f);
    EXPECT_EQ(point.x, first.x);
}

} // namespace
} // namespace tween
