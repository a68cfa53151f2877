/*
 * Checks the scalar maths functions, mostly through input and result pairs chosen at their edges:
 * ties, wrap-around points, empty lists, reversed or equal bounds, and values an int can't hold.
 * The smoothing and noise tests check behaviour over many samples instead, such as a speed limit
 * or a value range. Exact comparison is used where the result must be that very float, and near
 * comparison where rounding may creep in.
 */
#include "runtime/engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

// The tolerance grows with the size of the inputs: 0.0005 is accepted at 1000, while 0.000002 is
// refused at 1. Close to zero only a tiny fixed allowance remains, so 0 and 1e-30 differ.
TEST(MathfTest, Approximately) {
    const struct {
        float a, b;
        bool equal;
    } cases[] = {
        {1.0f, 1.0f + 5e-7f, true},  {1.0f, 1.0f + 2e-6f, false}, {1000.0f, 1000.0005f, true},
        {1000.0f, 1000.002f, false}, {0.0f, 0.0f, true},          {0.0f, 1e-44f, true},
        {0.0f, 1e-30f, false},       {-1.0f, 1.0f, false},        {1e-8f, 2e-8f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " ~ " << c.b;
    }
    // This is the smallest positive subnormal float, not the gap between 1 and the next float.
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
}

TEST(MathfTest, RoundingIsBankers) {
    const struct {
        float in;
        int out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
                 {2.4f, 2}, {2.6f, 3}, {-0.4f, 0},  {-0.6f, -1}, {7.0f, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    // NaN, infinity and values too large for int give the lowest int, even when the input is
    // positive. A raw cast would be undefined behaviour there.
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::FloorToInt(3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(-Mathf::Infinity), std::numeric_limits<int>::min());
    // -2^31 fits in an int, so here the lowest int is the true result. 2147483520 is the largest
    // float below 2^31 and must also convert normally.
    EXPECT_EQ(Mathf::FloorToInt(-2147483648.0f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(2147483520.0f), 2147483520);
}

TEST(MathfTest, RepeatPingPongDeltaAngle) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
    // Unlike std::fmod, the result isn't negative for a negative input: -1 lies 2 above the
    // multiple -3.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-3, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-370, 360), 350);
    EXPECT_FLOAT_EQ(Mathf::PingPong(0.5f, 2), 0.5f);
    // The period is twice the length: 3 is 1 past the peak at 2, so the value is back down to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 2), 0);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);
    // Takes the shorter way round: 350 - 10 = 340 is more than half a turn, so 360 is subtracted.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    // Half a turn is reported as +180 whichever way it was asked for.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, -180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(1080, 90), 90);
    // The result isn't wrapped back: 350 plus half of the 20 degree gap is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // A step larger than the gap returns the target as it was given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
}

TEST(MathfTest, SignClampLerp) {
    // Zero counts as positive, negative zero included.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // Equal bounds return 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(10, 10, 15), 0.0f);
    // Reversed bounds work too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 30), -10.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    // 3t^2 - 2t^3 at 0.25 is 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
    // Empty lists give 0, so callers can't tell them from a list whose extreme is 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    std::vector<float> speeds = {2.0f, 7.5f, -1.0f};
    EXPECT_EQ(Mathf::Max(speeds), 7.5f);
    EXPECT_EQ(Mathf::Min(speeds), -1.0f);
    EXPECT_EQ(Mathf::Min(std::vector<int>{}), 0);
}

TEST(MathfTest, SmoothDampConvergesAndRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    const float dt = 1.0f / 30.0f;
    float previous = value;
    // 200 frames at 1/30 s is about 6.7 seconds. The speed limit of 50 allows about 1.67 per
    // frame, and the value may approach 100 but not pass it. velocity is carried from call to
    // call, so the same variable must be passed each time.
    for (int i = 0; i < 200; ++i) {
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.5f, 50.0f, dt);
        EXPECT_LE(value - previous, 50.0f * dt + 1e-3f) << "frame " << i;
        EXPECT_LE(value, 100.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 100.0f, 0.01f);
    // One known step: from 0 to 1 with smoothTime 1 and dt 0.1.
    float v = 0.0f;
    float x = Mathf::SmoothDamp(0.0f, 1.0f, v, 1.0f, Mathf::Infinity, 0.1f);
    // Repeats the formula by hand: omega is 2 / smoothTime, and e approximates exp(-k) with a
    // polynomial. With k = 0.2, e is about 0.819 and x about 0.0173.
    float omega = 2.0f, k = omega * 0.1f;
    float e = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
    EXPECT_FLOAT_EQ(x, 1.0f + (-1.0f + (-omega * 0.1f)) * e);
    // A paused frame moves nothing and never produces NaN.
    float still = 0.0f;
    // With a time step of 0, any velocity worked out as distance / dt would be 0 / 0.
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, still, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(still, 0.0f);
}

TEST(MathfTest, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(65));
    // Rounds up, and a power of two is its own answer.
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    // 100 is 28 from 128 and 36 from 64; 90 is 38 from 128 and 26 from 64.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(64), 64);
}

TEST(MathfTest, PerlinNoiseIsDeterministicAndInRange) {
    float first = Mathf::PerlinNoise(3.7f, 1.2f);
    EXPECT_EQ(first, Mathf::PerlinNoise(3.7f, 1.2f));
    bool varies = false;
    // Samples x from -40 to about 46, so negative coordinates are covered as well.
    for (int i = 0; i < 500; ++i) {
        float n = Mathf::PerlinNoise(i * 0.173f - 40.0f, i * 0.091f + 7.0f);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
        varies = varies || std::fabs(n - first) > 0.05f;
    }
    // Without this a function returning one constant would pass the range checks.
    EXPECT_TRUE(varies);
    // Smooth: nearby samples are close.
    EXPECT_NEAR(Mathf::PerlinNoise(10.5f, 2.25f), Mathf::PerlinNoise(10.501f, 2.25f), 0.01f);
}

} // namespace
} // namespace engine
