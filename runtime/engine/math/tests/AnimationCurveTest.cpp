/*
 * Pins down how a curve is sampled and edited: Hermite interpolation between keys, the factory
 * curves, wrapping outside the key range, stepped segments, and the indices returned when keys are
 * added or moved. Expected values are worked out by hand from the key data, so a change to
 * tangents or key order shows up as a plain numeric mismatch.
 */
#include "runtime/engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, EvaluatesKeysExactlyAndHermiteBetween) {
    // Keyframe takes time, value, in tangent, out tangent.
    AnimationCurve curve({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0), Keyframe(3, -1, 2, 2)});
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), -1);
    // Flat tangents: the smoothstep shape.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // With flat tangents the segment is 3t^2 - 2t^3, which at 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    // Segment 1..3 with out tangent 0 and in tangent 2: h00*1 + h01*(-1) + h11*2*2 at t = 0.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.5f * 1 + 0.5f * -1 + (-0.125f) * 2 * 2);
}

TEST(AnimationCurveTest, FactoryCurves) {
    AnimationCurve linear = AnimationCurve::Linear(0, 10, 2, 20);
    const float times[] = {0.0f, 0.3f, 1.0f, 1.7f, 2.0f};
    for (float t : times) {
        // The line rises 10 over 2 time units, hence slope 5 from a start of 10.
        EXPECT_NEAR(linear.Evaluate(t), 10 + 5 * t, 1e-4f) << t;
    }
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);
    AnimationCurve constant = AnimationCurve::Constant(0, 5, 3);
    EXPECT_FLOAT_EQ(constant.Evaluate(2.5f), 3);
    // A curve without keys evaluates to 0, and one with a single key holds that key's value at
    // every time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(2, 7)}).Evaluate(-100), 7);
}

TEST(AnimationCurveTest, WrapModes) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2); // value = t - 1 on [1, 3]
    const struct {
        WrapMode mode;
        float time;
        float expected;
    } cases[] = {
        {WrapMode::ClampForever, 5.0f, 2.0f}, {WrapMode::ClampForever, -5.0f, 0.0f},
        {WrapMode::Clamp, 4.0f, 2.0f},        {WrapMode::Once, 0.0f, 0.0f},
        {WrapMode::Loop, 3.5f, 0.5f},         {WrapMode::Loop, 0.5f, 1.5f},
        {WrapMode::Loop, 6.0f, 1.0f},         {WrapMode::PingPong, 3.5f, 1.5f},
        {WrapMode::PingPong, 5.5f, 0.5f},     {WrapMode::PingPong, 0.5f, 0.5f},
    };
    // Both ends get the same mode, so one table covers times before and after the keys. The range
    // is 2 long: Loop at 0.5 reads time 2.5, giving 1.5, while PingPong at 3.5 is 0.5 past the end
    // and reflects to 2.5, also giving 1.5.
    for (const auto& c : cases) {
        curve.set_preWrapMode(c.mode);
        curve.set_postWrapMode(c.mode);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f)
            << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(AnimationCurveTest, InfiniteTangentSteps) {
    float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent on a segment turns interpolation off: the left value holds right up to
    // the next key's time.
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, EditingKeys) {
    AnimationCurve curve;
    // AddKey returns the index in time order, so the key at time 0 goes in front of the one at 2.
    // A time already taken returns -1 and leaves the old key, which still reads 12 below.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 12), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    EXPECT_EQ(curve.length(), 3);
    // The new key's tangents follow the slope between its neighbours; theirs are left alone.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 10);
    // The slope comes from the outer keys (0, 0) and (2, 20), giving 10; the key's own value of 12
    // plays no part.
    EXPECT_FLOAT_EQ(curve[1].outTangent, 10);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 12);
    // Moving the key re-sorts the curve: times 0, 1, 2 become 1, 2, 5, so the index changes from 0
    // to 2 and callers must use the returned one.
    int moved = curve.MoveKey(0, Keyframe(5, 50));
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(curve[2].time, 5);
    // Moving onto another key's time keeps the old time.
    int blocked = curve.MoveKey(0, Keyframe(2, 7));
    EXPECT_EQ(curve[blocked].time, 1);
    // Only the time is refused; the new value is still taken.
    EXPECT_EQ(curve[blocked].value, 7);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
    // Keys given out of order are sorted by time.
    curve.set_keys({Keyframe(3, 0), Keyframe(1, 1)});
    EXPECT_EQ(curve[0].time, 1);
}

} // namespace
} // namespace engine
