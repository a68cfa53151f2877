/*
 * Checks rotations built from Euler angles, an axis, a view direction or a pair of vectors by
 * turning known vectors and by reading the rotation back. Angles are in degrees, and +Z is
 * forward. A rotation has two quaternions, q and -q, so comparisons between rotations mostly go
 * through ExpectSameRotation, while effects on vectors go through ExpectVectorNear. Inputs without
 * a direction, such as a zero axis, are expected to give the identity.
 */
#include "runtime/engine/math/Quaternion.h"

#include "runtime/engine/math/tests/MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using testing::ExpectVectorNear;

// Same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(Quaternion a, Quaternion b, float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so -1
    // means the same rotation as 1. The default tolerance of 1e-4 lets through a difference of
    // about 1.6 degrees; checks that need more precision compare rotated vectors.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, tolerance) << a.ToString() << " vs " << b.ToString();
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    Quaternion q = Quaternion::Euler(90, 90, 90);
    // Z first turns +X to +Y, X then turns +Y to +Z, Y then turns +Z to +X.
    ExpectVectorNear(q * Vector3::right(), Vector3::right());
    // Products act on a vector from right to left, so the forward (Z) factor stands last to be
    // applied first.
    Quaternion composed = Quaternion::AngleAxis(90, Vector3::up()) *
                          Quaternion::AngleAxis(90, Vector3::right()) *
                          Quaternion::AngleAxis(90, Vector3::forward());
    ExpectSameRotation(q, composed);
    // Three different angles are needed here: with 90 for all of them, swapped arguments would go
    // unnoticed.
    Quaternion q2 = Quaternion::Euler(30, 45, 60);
    Quaternion composed2 = Quaternion::AngleAxis(45, Vector3::up()) *
                           Quaternion::AngleAxis(30, Vector3::right()) *
                           Quaternion::AngleAxis(60, Vector3::forward());
    ExpectSameRotation(q2, composed2);
}

TEST(QuaternionTest, SingleAxisRotationsTurnTheEngineWay) {
    ExpectVectorNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectVectorNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectVectorNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

struct EulerCase {
    Vector3 in;
    Vector3 out; // expected eulerAngles, in [0, 360)
};

TEST(QuaternionTest, EulerRoundTrips) {
    // Angles come back folded into one turn, so -45 reads as 315 and 400 as 40. A pitch past
    // vertical comes back as its mirror: 120 becomes 60 with yaw and roll both turned by 180,
    // which is the same rotation.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{10, 20, 30}, {10, 20, 30}},     {{45, 0, 0}, {45, 0, 0}},
        {{-45, 0, 0}, {315, 0, 0}}, {{0, -90, 0}, {0, 270, 0}},       {{0, 180, 0}, {0, 180, 0}},
        {{0, 0, 270}, {0, 0, 270}}, {{80, 170, 260}, {80, 170, 260}}, {{350, 10, 5}, {350, 10, 5}},
        {{0, 400, 0}, {0, 40, 0}},  {{120, 0, 0}, {60, 180, 180}},
    };
    for (const EulerCase& c : cases) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        ExpectVectorNear(e, c.out, 2e-3f);
        ExpectSameRotation(Quaternion::Euler(e), q);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f);
            // The upper end is exclusive: a full turn has to read as 0, not 360.
            EXPECT_LT(e[axis], 360.0f);
        }
    }
}

TEST(QuaternionTest, EulerRoundTripAtGimbalLockKeepsTheRotation) {
    // At a pitch of 90 or -90, yaw and roll turn about the same line, so the separate angles
    // cannot be recovered. For example (90, 30, 20) is the same rotation as (90, 10, 0). Only the
    // rotation is compared, not the angles.
    for (Vector3 in : {Vector3(90, 30, 0), Vector3(90, 30, 20), Vector3(-90, 10, 50), Vector3(270, 0, 15)}) {
        Quaternion q = Quaternion::Euler(in);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        ExpectSameRotation(back, q);
        for (Vector3 v : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
            ExpectVectorNear(back * v, q * v, 1e-3f);
        }
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAlongTheView) {
    // None of these views is vertical, because the cross product with up used below would then
    // vanish and prove nothing.
    const Vector3 views[] = {Vector3::forward(), Vector3::right(), Vector3(1, 1, 1), Vector3(0, -1, 1),
                             Vector3::back()};
    for (Vector3 view : views) {
        Quaternion q = Quaternion::LookRotation(view);
        ExpectVectorNear(q * Vector3::forward(), view.normalized());
        Vector3 up = q * Vector3::up();
        // The term multiplied by 0 adds nothing. What counts is that the rotated up is
        // perpendicular to the horizontal side axis, so the view has no roll; the check after it
        // rules out being upside down.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::right() * 0 + Vector3::Cross(view, Vector3::up()).normalized()),
                    0.0f, 1e-4f);
        EXPECT_GT(up.y, 0.0f);
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Up parallel to the view still gives a rotation looking along it.
    ExpectVectorNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(QuaternionTest, AngleAxisAndBack) {
    // The axis has length 2 to show that its length does not affect the angle and that ToAngleAxis
    // returns a unit axis.
    Quaternion q = Quaternion::AngleAxis(30, Vector3(0, 2, 0));
    float angle;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 30.0f, 1e-3f);
    ExpectVectorNear(axis, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 30.0f, 1e-3f);
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
}

TEST(QuaternionTest, FromToRotationIncludingOpposites) {
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward(), Vector3::right()}, {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
        {Vector3::up(), Vector3::down()},       {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::up()},
    };
    // Opposite vectors have a zero cross product and so no unique axis; the test accepts any half
    // turn that lands on the target. The inputs need not be unit length.
    for (auto [from, to] : cases) {
        ExpectVectorNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
    }
}

TEST(QuaternionTest, InverseSlerpRotateTowards) {
    Quaternion q = Quaternion::Euler(10, 70, -30);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    Quaternion a = Quaternion::identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    // Without the clamp, t = 2 carries on past b to twice its 90 degrees.
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(Quaternion::Lerp(a, b, 1.0f), b);
    // The last argument is the largest step in degrees. A step of 120 is more than the 90 that
    // remain, so the next check expects to stop at b.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 120), b);
    // Slerp takes the short way even when the quaternions have opposite signs.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // The dot of a and negB is about -0.707. Blending without flipping one sign would take the 270
    // degree way round and end at a yaw of -135 instead of 45.
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(Quaternion::Angle(a, negB), 90.0f, 1e-3f);
}

TEST(QuaternionTest, EqualityAndText) {
    EXPECT_TRUE(Quaternion::Euler(0, 0, 0) == Quaternion::identity());
    EXPECT_FALSE(Quaternion::Euler(0, 1, 0) == Quaternion::identity());
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
    // A zero quaternion has no length to divide by, so normalizing falls back to the identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

} // namespace
} // namespace engine
