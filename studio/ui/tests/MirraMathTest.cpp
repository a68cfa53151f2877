// The numeric helpers and the track spline, as tables of cases.
#include "studio/ui/MirraMath.h"
#include "runtime/engine/core/Random.h"
#include "studio/ui/MirraBezierPath.h"

#include "studio/ui/tests/VectorExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using studio::MirraBezierPath;
using studio::MirraMath;

// Checks static helper functions by value, without an engine fixture: each table row gives an
// input and the result worked out by hand, and a loop names the failing row. The scalar rules for
// signs, wrapping, rounding and random ranges come first, then their vector and rectangle forms,
// then the spline and the throw height. Vector results are compared within this tolerance because
// float arithmetic need not land on the exact decimal. The random generator is the only shared
// state, and its test seeds it.
constexpr float kMathTolerance = 1e-4f;

TEST(MirraMathTest, SignsToleranceAndAngleWrapping) {
    struct SignCase {
        float a, b;
        bool same;
    };
    // Zero is a sign of its own: it matches only another zero. A test on the product, a * b >= 0,
    // would wrongly accept the pairs (0, 5) and (0, -2).
    for (const SignCase& c : std::vector<SignCase>{
             {0, 5, false}, {0, 0, true}, {-1, -3, true}, {2, 7, true}, {-1, 1, false}, {0, -2, false}}) {
        EXPECT_EQ(MirraMath::IsSameSign(c.a, c.b), c.same) << c.a << " " << c.b;
    }

    EXPECT_TRUE(MirraMath::Approximately(0.0f, 0.0001f)) << "the bound is included";
    EXPECT_FALSE(MirraMath::Approximately(0.0f, 0.0002f));
    // The third argument replaces the default bound of 0.0001, so a difference of 0.4 passes under
    // 0.5.
    EXPECT_TRUE(MirraMath::Approximately(1.0f, 1.4f, 0.5f));
    EXPECT_TRUE(MirraMath::Approximately(Vector2(1, 2), Vector2(1.00005f, 1.99995f)));
    EXPECT_FALSE(MirraMath::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.01f)))
        << "every component counts, z included";

    struct AngleCase {
        float in, out;
    };
    // Whole turns are dropped first, then one more turn is added or taken if the rest lies outside
    // -180 to 180: 725 - 720 = 5, and -190 + 360 = 170. Both ends belong to the range and keep
    // their sign, so 540 gives 180 while -900 gives -180.
    for (const AngleCase& c : std::vector<AngleCase>{{180, 180},
                                                     {-180, -180},
                                                     {181, -179},
                                                     {540, 180},
                                                     {-190, 170},
                                                     {725, 5},
                                                     {-900, -180},
                                                     {30, 30}}) {
        EXPECT_FLOAT_EQ(MirraMath::WrapAngle(c.in), c.out) << c.in;
    }
}

TEST(MirraMathTest, RandomRangesKeepTheirBoundsAndAnEmptyRangeGivesItsMinimum) {
    // A fixed seed makes every run draw the same sequence, so a failure can be repeated.
    engine::Random::InitState(7);
    EXPECT_EQ(MirraMath::RandomInRange(5, 5), 5);
    // For scalars the first argument is returned when the range is reversed; the bounds are not
    // swapped.
    EXPECT_EQ(MirraMath::RandomInRange(7, 3), 7);
    EXPECT_FLOAT_EQ(MirraMath::RandomInRange(7.0f, 3.0f), 7.0f);
    bool sawMin = false;
    for (int i = 0; i < 400; ++i) {
        // The integer range is half open, so 2, 3 and 4 can come up but 5 cannot. The float range
        // below allows both of its ends.
        const int v = MirraMath::RandomInRange(2, 5);
        EXPECT_TRUE(v >= 2 && v < 5) << v;
        sawMin |= v == 2;
        const float f = MirraMath::RandomInRange(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f) << f;
        // The components are reordered: x from [1, 3], y from [0, 2].
        const Vector2 p = MirraMath::RandomInRange(Vector2(3, 0), Vector2(1, 2));
        EXPECT_TRUE(p.x >= 1.0f && p.x <= 3.0f && p.y >= 0.0f && p.y <= 2.0f) << p.x << "," << p.y;
        // Every component has its bounds swapped here, the negative ones too: z comes from [-2,
        // -1]. This differs from the scalar forms, which do not reorder.
        const Vector3 q = MirraMath::RandomInRange(Vector3(0, 5, -1), Vector3(1, 4, -2));
        EXPECT_TRUE(q.x >= 0 && q.x <= 1 && q.y >= 4 && q.y <= 5 && q.z >= -2 && q.z <= -1);
    }
    // In 400 draws from three values the minimum is bound to turn up, unless the lower end were
    // left out by mistake.
    EXPECT_TRUE(sawMin);
    EXPECT_LT(MirraMath::RandomInRange(2, 3), 3) << "the integer maximum is excluded";
}

TEST(MirraMathTest, DivisionScalingAndRoundingOfVectorsAndRectangles) {
    hftest::ExpectVectorNear(MirraMath::Divide(Vector3(6, 8, 9), Vector3(2, 4, 3)), Vector3(3, 2, 3),
                             "vec / vec", kMathTolerance);
    hftest::ExpectVectorNear(MirraMath::Divide(12.0f, Vector3(2, 3, 4)), Vector3(6, 4, 3), "f / vec",
                             kMathTolerance);
    // Float division by zero gives infinity here, so a caller that needs a finite result has to
    // keep zeros out of the divisor.
    EXPECT_TRUE(std::isinf(MirraMath::Divide(Vector2(1, 1), Vector2(0, 1)).x)) << "no guard against zero";

    struct RectCase {
        const char* what;
        Rect actual;
        Rect expected;
    };
    const Rect r(10, 20, 100, 50);
    // A vector scales position and size alike: x and width by 2, y and height by 3. A rectangle
    // gives each of the four fields its own factor, so height is 50 * 4 = 200.
    for (const RectCase& c : std::vector<RectCase>{
             {"by float", MirraMath::Scale(r, 0.5f), Rect(5, 10, 50, 25)},
             {"by vector", MirraMath::Scale(r, Vector2(2, 3)), Rect(20, 60, 200, 150)},
             {"by rect", MirraMath::Scale(r, Rect(1, 2, 3, 4)), Rect(10, 40, 300, 200)},
             {"round", MirraMath::Round(Rect(2.5f, 3.5f, -2.5f, 0.49f)), Rect(2, 4, -2, 0)},
         }) {
        EXPECT_FLOAT_EQ(c.actual.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(c.actual.y, c.expected.y) << c.what;
        EXPECT_FLOAT_EQ(c.actual.width, c.expected.width) << c.what;
        EXPECT_FLOAT_EQ(c.actual.height, c.expected.height) << c.what;
    }

    struct RoundCase {
        float in, out;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
    // and 4. The rows at 2.4 and 2.6 show that other values go to the nearest integer. A result of
    // negative zero for -0.5 also passes, since it compares equal to 0.
    for (const RoundCase& c : std::vector<RoundCase>{{2.5f, 2},
                                                     {3.5f, 4},
                                                     {-2.5f, -2},
                                                     {-3.5f, -4},
                                                     {0.5f, 0},
                                                     {1.5f, 2},
                                                     {2.4f, 2},
                                                     {2.6f, 3},
                                                     {-2.6f, -3},
                                                     {-2.4f, -2},
                                                     {-0.5f, 0},
                                                     {0, 0}}) {
        EXPECT_FLOAT_EQ(MirraMath::Round(c.in), c.out) << c.in;
    }
    hftest::ExpectVectorNear(MirraMath::Round(Vector3(2.5f, 3.5f, -2.5f)), Vector3(2, 4, -2),
                             "halves to even", kMathTolerance);
}

TEST(MirraBezierPathTest, TheSplinePassesThroughTheInnerPointsAndGoesOnPastTheEnd) {
    // The curve runs only between the two inner points, while the outer two shape its tangents. At
    // the middle the weights are -1, 9, 9 and -1 sixteenths: x = (0 + 9 + 18 - 3) / 16 = 1.5 and y
    // = (9 - 1) / 16 = 0.5.
    const std::vector<Vector3> four{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}};
    // The tangent at the end of a section is (P3 - P1) / 2 per unit of u.
    const Vector3 endTangent = (four[3] - four[1]) * 0.5f;
    struct Case {
        const char* what;
        float t;
        Vector3 expected;
    };
    // Below 0 the parameter is clamped, but above 1 the last section is continued. At 1.001 the
    // curve's bend adds only about a millionth, so the straight tangent is close enough for the
    // 1e-5 tolerance.
    for (const Case& c : std::vector<Case>{
             {"t = 0 is the second point", 0.0f, four[1]},
             {"t = 1 is the third point", 1.0f, four[2]},
             {"t = -1 clamps to 0", -1.0f, four[1]},
             {"t = 1.001 lies just beyond along the tangent", 1.001f, four[2] + endTangent * 0.001f},
             {"the middle", 0.5f, {1.5f, 0.5f, 0}},
         }) {
        hftest::ExpectVectorNear(MirraBezierPath::InterpPoint(four, c.t), c.expected, c.what, 1e-5f);
    }
    // Going on past the end stops at 2; anything larger gives the same point.
    hftest::ExpectVectorNear(MirraBezierPath::InterpPoint(four, 3.0f),
                             MirraBezierPath::InterpPoint(four, 2.0f), "t = 3 clamps to 2", kMathTolerance);

    // Six points: three sections; t = 0.5 is the middle of the second one (points 1..4).
    const std::vector<Vector3> six{{0, 0, 0}, {1, 0, 0}, {2, 2, 0}, {3, 0, 0}, {4, 2, 1}, {5, 0, 0}};
    // The end iterator is excluded, so this copies points 1, 2, 3 and 4.
    const std::vector<Vector3> second(six.begin() + 1, six.begin() + 5);
    hftest::ExpectVectorNear(MirraBezierPath::InterpPoint(six, 0.5f),
                             MirraBezierPath::InterpPoint(second, 0.5f), "second section at u = 0.5",
                             kMathTolerance);
    // Here t * 3 is 3, one past the last section index, so the last section has to be used with u
    // = 1.
    hftest::ExpectVectorNear(MirraBezierPath::InterpPoint(six, 1.0f), six[4], "t = 1 is the last but one",
                             kMathTolerance);
}

TEST(MirraBezierPathTest, ShortTracksAndTheThrowHeight) {
    const std::vector<Vector3> three{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // A section needs four points. With fewer, one of the given points is returned, and with none
    // the zero vector.
    hftest::ExpectVectorNear(MirraBezierPath::InterpPoint(three, 0.5f), three[1],
                             "too short: a point, not a crash", kMathTolerance);
    hftest::ExpectVectorNear(MirraBezierPath::InterpPoint({}, 0.5f), Vector3(), "no points", kMathTolerance);

    EXPECT_NEAR(MirraBezierPath::ParabolicPointsByAngle(10, 45, 2), 1.8614f, 1e-4f);
    // A zero first argument gives height 0 and must not lead to a division by zero.
    EXPECT_FLOAT_EQ(MirraBezierPath::ParabolicPointsByAngle(0, 45, 2), 0.0f);
    // At angle 0 there is no rise, only a fall: 1 / 5 = 0.2 of time, and 10 * 0.2 * 0.2 / 2 = 0.2
    // downwards.
    EXPECT_NEAR(MirraBezierPath::ParabolicPointsByAngle(5, 0, 1, 10), -0.2f, 1e-5f);
}

} // namespace
