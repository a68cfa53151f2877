// The orbit rig: distance clamping at set-up, zoom and angle limits, the zero-offset rig that must
// stay still, obstruction pulls, damped steps and the silence after arrival.
#include "studio/ui/MirraSceneObjectFollow.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "testing/engine/EngineFixture.h"

#include "studio/ui/tests/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vector2;
using engine::Vector3;
using studio::MirraSceneObjectFollow;

// Tests build a rig with MakeRig, change its settings and then step frames. The expected offset
// can be read straight after a call, while the follower's own position is compared after a frame.
class MirraSceneObjectFollowTest : public hftest::EngineFixture {
protected:
    // A target at the origin and a follower at `at`, set up with damping off unless asked.
    MirraSceneObjectFollow* MakeRig(Vector3 at, bool damping = false) {
        // Each call replaces the target field, so a test that builds several rigs can only reach
        // the latest target through it.
        target = engine::GameObject::Create("Target");
        auto* follower = engine::GameObject::Create("Follower");
        // The follower has to stand at its start point before InitFollowTarget, which derives the
        // distance and the initial offset from it.
        follower->transform()->set_position(at);
        auto* rig = follower->AddComponent<MirraSceneObjectFollow>();
        rig->followDumpping.set_Used(damping);
        // Obstruction is off here so that only the tests that assign a mask later have their
        // follower pulled in by colliders.
        rig->obstructionLayerMask.set_Used(false);
        // With a zero offset the orbit is centred on the target at the origin, so a follower at
        // (0, 0, -12) has a distance of 12.
        rig->InitFollowTarget(target->transform(), Vector3::zero());
        return rig;
    }
    engine::GameObject* target = nullptr;
};

constexpr float kFollowTolerance = 1e-3f;

TEST_F(MirraSceneObjectFollowTest, SetUpClampsTheDistanceIntoTheRange) {
    struct Case {
        Vector3 start;
        Vector3 placed;
    };
    const std::vector<Case> cases = {
        {{0, 0, -30}, {0, 0, -20}}, // beyond the range: pulled in to 20
        {{0, 0, -5}, {0, 0, -10}},  // too close: pushed out to 10
        {{0, 0, -12}, {0, 0, -12}}, // inside: stays
    };
    for (const Case& c : cases) {
        MirraSceneObjectFollow* rig = MakeRig(c.start);
        // No frame is stepped before this check: the set-up itself moves the follower into the
        // range.
        hftest::ExpectVectorNear(rig->transform()->position(), c.placed, "start " + std::to_string(c.start.z),
                                 kFollowTolerance);
        EXPECT_FLOAT_EQ(rig->m_ExpectedDistance, std::fabs(c.placed.z));
        // The initial offset holds the clamped place, so a start at -30 is remembered as -20.
        hftest::ExpectVectorNear(rig->m_FollowInitOffset, c.placed, "init offset", kFollowTolerance);
    }
}

TEST_F(MirraSceneObjectFollowTest, ZoomStaysInsideTheDistanceRange) {
    MirraSceneObjectFollow* rig = MakeRig({0, 0, -12});
    // A positive value zooms in: 12 - 3 = 9, which is raised to the lower limit of 10.
    rig->Zoom(3.0f);
    EXPECT_FLOAT_EQ(rig->m_ExpectedDistance, 10.0f);
    hftest::ExpectVectorNear(rig->m_ExpectedOffset, {0, 0, -10}, "zoomed in", kFollowTolerance);
    rig->Zoom(1.0f);
    EXPECT_FLOAT_EQ(rig->m_ExpectedDistance, 10.0f);
    // 10 + 25 = 35 is cut to the upper limit of 20.
    rig->Zoom(-25.0f);
    EXPECT_FLOAT_EQ(rig->m_ExpectedDistance, 20.0f);
    StepFrames(1);
    hftest::ExpectVectorNear(rig->transform()->position(), {0, 0, -20}, "without damping the follower jumps",
                             kFollowTolerance);
}

TEST_F(MirraSceneObjectFollowTest, OrbitAnglesAreAbsoluteAndLimited) {
    MirraSceneObjectFollow* rig = MakeRig({0, 0, -10});
    rig->Rotate({0, 100});
    EXPECT_FLOAT_EQ(rig->m_CurrRotateAngle.y, 75.0f);
    // Rotate adds to the current angle and then limits the sum: 75 - 200 = -125 becomes -20. The
    // next call adds 20 and lands on 0.
    rig->Rotate({0, -200});
    EXPECT_FLOAT_EQ(rig->m_CurrRotateAngle.y, -20.0f);
    rig->Rotate({400, 20}); // horizontal unlimited by default; vertical back to 0
    EXPECT_FLOAT_EQ(rig->m_CurrRotateAngle.x, 400.0f);
    // 400 degrees about up from (0, 0, -10) is 40 degrees: x = -10 sin 40, z = -10 cos 40.
    const float a = 40.0f * 3.14159265f / 180.0f;
    hftest::ExpectVectorNear(rig->m_ExpectedOffset, {-10.0f * std::sin(a), 0, -10.0f * std::cos(a)}, "orbit",
                             kFollowTolerance);
    EXPECT_NEAR(rig->m_ExpectedOffset.magnitude(), rig->m_ExpectedDistance, 1e-4f);

    rig->horizontalAngleRange = studio::MirraOptionalFloatRangeProperty(-30.0f, 30.0f);
    // The limit is applied to the sum: 400 - 400 = 0. Had the old 400 first been cut to 30, the
    // result would be -30.
    rig->Rotate({-400, 0});
    EXPECT_FLOAT_EQ(rig->m_CurrRotateAngle.x, 0.0f);
    rig->Rotate({90, 0});
    EXPECT_FLOAT_EQ(rig->m_CurrRotateAngle.x, 30.0f);
}

// An offset of length zero has no direction, so normalizing it or looking along it could yield
// NaN. Both the damped and the direct path are run, with obstruction on as well.
TEST_F(MirraSceneObjectFollowTest, ARigSetUpOnItsFocalPointNeverWritesNaN) {
    for (bool damping : {true, false}) {
        MirraSceneObjectFollow* rig = MakeRig({0, 0, 0}, damping);
        rig->obstructionLayerMask = studio::MirraOptionalLayerMaskProperty(1);
        // The offset stays zero although the range starts at 10, because there is no direction in
        // which to push the follower out.
        hftest::ExpectVectorNear(rig->m_ExpectedOffset, Vector3::zero(), "zero offset", kFollowTolerance);
        rig->Zoom(2.0f);
        rig->Rotate({30, 30});
        StepFrames(3);
        const Vector3 p = rig->transform()->position();
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) << "damping " << damping;
        hftest::ExpectVectorNear(p, Vector3::zero(), "the follower does not move", kFollowTolerance);
        EXPECT_FALSE(std::isnan(rig->m_ExpectedOffset.x)) << "damping " << damping;
        EXPECT_FALSE(std::isnan(rig->transform()->rotation().w)) << "damping " << damping;
        // Both objects go and a frame passes, so the second round starts without the first rig and
        // target.
        engine::Object::Destroy(rig->gameObject());
        engine::Object::Destroy(target);
        StepFrames(1);
    }
}

TEST_F(MirraSceneObjectFollowTest, DampingStepsAFractionAndFallsSilentOnArrival) {
    MirraSceneObjectFollow* rig = MakeRig({0, 0, -20}, true);
    int moves = 0;
    rig->OnMoveEvent.Subscribe([&](MirraSceneObjectFollow*) { ++moves; });
    // The wanted distance becomes 20 - 10 = 10, inside the range, so no clamping blurs the step
    // measured below.
    rig->Zoom(10.0f); // wanted (0, 0, -10); the follower stands at -20
    StepFrames(1, 1.0f / 60.0f);
    // Straight along the same direction the slerp is a lerp of lengths: -20 + 10 * 4/60.
    EXPECT_NEAR(rig->transform()->position().z, -20.0f + 10.0f * 4.0f / 60.0f, 1e-3f);
    EXPECT_EQ(moves, 1);
    // Each frame leaves 56/60 of the remaining way, so after 600 frames the rest of the 10 units
    // is far below the tolerance.
    StepFrames(600, 1.0f / 60.0f);
    hftest::ExpectVectorNear(rig->transform()->position(), {0, 0, -10}, "arrived", kFollowTolerance);
    const int afterArrival = moves;
    StepFrames(10);
    EXPECT_EQ(moves, afterArrival);
    // The wanted place is the initial offset at -20 again, so the follower has a way to go and the
    // next frame raises the event once.
    rig->ReturnInitPosition();
    StepFrames(1);
    EXPECT_EQ(moves, afterArrival + 1);
}

TEST_F(MirraSceneObjectFollowTest, ObstaclesPullTheFollowerInButTheTargetNeverDoes) {
    MirraSceneObjectFollow* rig = MakeRig({0, 0, -15});
    // The mask value 1 is the bit of layer 0, where the target and the wall are until the wall is
    // moved to layer 3.
    rig->obstructionLayerMask = studio::MirraOptionalLayerMaskProperty(1);
    auto* own = target->AddComponent<engine::BoxCollider>(); // the target's own collider
    // The target's box reaches to z = -1, between target and follower. If it counted as an
    // obstacle, the follower would be pulled in right against the target.
    own->set_size({2, 2, 2});
    StepFrames(1);
    hftest::ExpectVectorNear(rig->transform()->position(), {0, 0, -15}, "own collider ignored",
                             kFollowTolerance);

    auto* wall = engine::GameObject::Create("Wall");
    wall->transform()->set_position({0, 0, -8});
    // The wall spans z -8.5 to -7.5, and the follower ends at the face turned towards the target.
    // That is closer than the lower distance limit of 10, so an obstacle overrides the zoom range.
    wall->AddComponent<engine::BoxCollider>()->set_size({4, 4, 1});
    StepFrames(1);
    hftest::ExpectVectorNear(rig->transform()->position(), {0, 0, -7.5f}, "pulled to the wall's face",
                             kFollowTolerance);

    // The follower goes back to -15 once the wall leaves the mask, which shows that the pull did
    // not change the wanted distance.
    wall->set_layer(3); // off the mask
    StepFrames(1);
    hftest::ExpectVectorNear(rig->transform()->position(), {0, 0, -15}, "no obstacle on the mask",
                             kFollowTolerance);
}

} // namespace
