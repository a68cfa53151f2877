/*
 * Checks the easing curves through the free function Evaluate, with no tween or manager involved.
 * The curves with a fixed shape are compared with a table of numbers at four points of the
 * progress range, along with back and bounce at their default settings. Elastic, back and flash
 * also take optional shape arguments, so their tests pass these and check the ends, the overshoot
 * and the direction in which the result moves.
 */
#include "runtime/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tween {
namespace {

struct EaseCase {
    Ease ease;
    float at25;
    float at50;
};

TEST(EaseTest, KnownValuesAtZeroQuarterHalfAndOne) {
    // Many entries can be checked against each other. An Out value at 0.5 is 1 minus the In value
    // there, as with InCubic 0.125 and OutCubic 0.875. InOutCubic at 0.25 is half of InCubic at
    // 0.5, so 0.125 / 2 = 0.0625.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InSine, 0.0761205f, 0.2928932f},
        {Ease::OutSine, 0.3826834f, 0.7071068f},
        {Ease::InOutSine, 0.1464466f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InQuart, 0.00390625f, 0.0625f},
        {Ease::OutQuart, 0.68359375f, 0.9375f},
        {Ease::InOutQuart, 0.03125f, 0.5f},
        {Ease::InQuint, 0.0009765625f, 0.03125f},
        {Ease::OutQuint, 0.7626953f, 0.96875f},
        {Ease::InOutQuint, 0.015625f, 0.5f},
        {Ease::InExpo, 0.0055243f, 0.03125f},
        {Ease::OutExpo, 0.8232233f, 0.96875f},
        {Ease::InOutExpo, 0.015625f, 0.5f},
        {Ease::InCirc, 0.0317542f, 0.1339746f},
        {Ease::OutCirc, 0.6614378f, 0.8660254f},
        {Ease::InOutCirc, 0.0669873f, 0.5f},
        {Ease::InBack, -0.0641366f, -0.0876975f},
        {Ease::OutBack, 0.8174097f, 1.0876975f},
        {Ease::InOutBack, -0.0996818f, 0.5f},
        {Ease::InBounce, 0.02734375f, 0.234375f},
        {Ease::OutBounce, 0.47265625f, 0.765625f},
        {Ease::InOutBounce, 0.1171875f, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        // Many expected values are rounded to seven decimals, and the tolerance has to absorb
        // that.
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.at25, 2e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at50, 2e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, ElasticOvershootsAndSettles) {
    for (Ease e : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}) {
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
    }
    float peak = 0.0f;
    // Both ends are left out, because the overshoot lies strictly between them.
    for (int i = 1; i < 100; ++i) {
        peak = std::max(peak, Evaluate(Ease::OutElastic, i / 100.0f));
    }
    EXPECT_GT(peak, 1.05f);
    // Amplitude below 1 counts as 1; a larger amplitude swings further.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.1f, 0.5f, 0.3f), Evaluate(Ease::OutElastic, 0.1f, 1.0f, 0.3f),
                1e-6f);
    // OutElastic with amplitude 1 and period 0.3: 2^-1 * sin((0.1 - 0.075) * 2pi / 0.3) + 1.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.1f, 1.0f, 0.3f),
                0.5f * std::sin(0.025f * 6.2831853f / 0.3f) + 1.0f, 1e-5f);
}

TEST(EaseTest, BackOvershootIsConfigurable) {
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f); // no overshoot: cubic
    // InBack is t * t * ((s + 1) * t - s). At t = 0.5 an overshoot of 3 gives 0.25 * (2 - 3) =
    // -0.25, and an overshoot of 1 gives 0.25 * (1 - 1) = 0.
    EXPECT_LT(Evaluate(Ease::InBack, 0.5f, 3.0f), Evaluate(Ease::InBack, 0.5f, 1.0f));
}

TEST(EaseTest, FlashBlinksAndEndsAtOne) {
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        // The third argument is the number of flashes and the fourth the power, where 0 keeps the
        // flashes at full depth.
        EXPECT_NEAR(Evaluate(e, 0.0f, 3.0f, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 1.0f, 3.0f, 0.0f), 1.0f, 1e-6f);
    }
    // Three flashes: five half waves, so the progress is back at 0 at t = 0.4 and at 1 at t = 0.2.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.2f, 3.0f, 0.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f, 3.0f, 0.0f), 0.0f, 1e-5f);
    // A positive power makes later flashes shallower: the dip at 0.4 stays nearer the line.
    EXPECT_GT(Evaluate(Ease::Flash, 0.4f, 3.0f, 1.0f), 0.1f);
}

} // namespace
} // namespace tween
