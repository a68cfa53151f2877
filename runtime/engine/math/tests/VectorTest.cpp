/*
 * Pins down the arithmetic, text output and conversions of the float and integer vectors. Equality
 * of Vector2 and Vector3 has a small tolerance, so EXPECT_EQ on them is an approximate comparison
 * too. Inputs of zero length are expected to give zero results rather than NaN.
 */
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector2Int.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/math/Vector3Int.h"
#include "runtime/engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace engine {
namespace {

TEST(Vector3Test, EqualityUsesTheEngineTolerance) {
    Vector3 a(1.0f, 2.0f, 3.0f);
    // The tolerance has to lie between these two differences: 5e-6 still counts as equal and 2e-5
    // does not.
    EXPECT_TRUE(a == Vector3(1.0f + 5e-6f, 2.0f, 3.0f));
    EXPECT_FALSE(a == Vector3(1.0f + 2e-5f, 2.0f, 3.0f));
    EXPECT_TRUE(Vector2(1, 1) == Vector2(1.000005f, 1));
    EXPECT_FALSE(Vector2(1, 1) == Vector2(1.0001f, 1));
}

TEST(Vector3Test, ToStringHasTwoDecimals) {
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    EXPECT_EQ(Vector2(0.125f, -2.5f).ToString(), "(0.13, -2.50)"); // ties away from zero
    // The float nearest to 1.005 is slightly below it, so rounding its exact binary value would
    // print 1.00; the expected text follows the decimal digits instead. A negative value that
    // rounds to zero loses its minus sign.
    EXPECT_EQ(Vector3(1.005f, -0.004f, 1234.5678f).ToString(), "(1.01, 0.00, 1234.57)");
    EXPECT_EQ(Vector4(1, 2, 3, 4).ToString(), "(1.00, 2.00, 3.00, 4.00)");
    EXPECT_EQ(Vector2Int(1, -2).ToString(), "(1, -2)");
    EXPECT_EQ(Vector3Int(1, 2, 3).ToString(), "(1, 2, 3)");
}

TEST(Vector3Test, NormalizedOfTinyVectorIsZero) {
    // A length of 1e-6 is too short to give a reliable direction, so the result is zero rather
    // than a unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).normalized().x, 0.6f);
    EXPECT_EQ(Vector2(0, 0).normalized(), Vector2::zero());
}

TEST(Vector3Test, CrossIsLeftHandedEngineFrame) {
    // The order of operands matters, as swapping them flips the sign of the result.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
}

TEST(Vector3Test, AnglesAndProjections) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // The axis decides the sign: forward to right is a positive turn about up, forward to left a
    // negative one.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    // The length of the target vector cancels out: 30 / 100 * 10 = 3.
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 10, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::up()), Vector3(2, 0, 4));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0));
}

TEST(Vector3Test, LerpClampsAndMoveTowardsStopsAtTarget) {
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2.0f), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4), Vector2(0, 4));
}

TEST(Vector3Test, SmoothDampConvergesWithoutOvershoot) {
    Vector3 current = Vector3::zero();
    // Declared outside the loop because the same velocity is handed to each call, carrying the
    // motion from one step to the next.
    Vector3 velocity;
    Vector3 target(10, 0, 0);
    float maxSeen = 0.0f;
    // 300 steps of 1/60 second make 5 seconds, over sixteen times the smoothing time of 0.3. The
    // running maximum catches an overshoot along the way that the final position would hide.
    for (int i = 0; i < 300; ++i) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        maxSeen = Mathf::Max(maxSeen, current.x);
    }
    EXPECT_LE(maxSeen, 10.0f);
    EXPECT_NEAR(current.x, 10.0f, 1e-3f);
}

TEST(Vector3Test, ConversionsBetweenSizes) {
    // These initializations compile only while the conversions stay implicit. Growing fills the
    // new components with 0, including w, and shrinking drops the extra ones.
    Vector3 v3 = Vector2(1, 2);
    EXPECT_EQ(v3, Vector3(1, 2, 0));
    Vector2 v2 = Vector3(1, 2, 3);
    EXPECT_EQ(v2, Vector2(1, 2));
    Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_EQ(v4, Vector4(1, 2, 3, 0));
    Vector3 back = Vector4(1, 2, 3, 4);
    EXPECT_EQ(back, Vector3(1, 2, 3));
    Vector2 fromInt = Vector2Int(3, 4);
    EXPECT_EQ(fromInt, Vector2(3, 4));
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    // Halves round to the even neighbor, so 2.5 gives 2 and 3.5 gives 4, unlike ToString, which
    // rounds ties away from zero.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(2.5f, 3.5f, -0.5f)), Vector3Int(2, 4, 0));
}

TEST(VectorIntTest, UsableAsHashedKeys) {
    // The repeated cell must collapse into one entry, which needs equal cells to hash alike, while
    // (0, 1) and (1, 0) must stay distinct.
    std::unordered_set<Vector2Int> cells2 = {{0, 1}, {1, 0}, {0, 1}};
    EXPECT_EQ(cells2.size(), 2u);
    std::unordered_set<Vector3Int> cells3 = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(cells3.size(), 3u);
}

} // namespace
} // namespace engine
