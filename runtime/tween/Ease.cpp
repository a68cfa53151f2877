/*
 * Maps normalised time to eased progress with one switch of closed formulas; the bounce, elastic
 * and flash curves, which need several steps, have helpers of their own. Nothing is kept between
 * calls, so equal arguments give equal results. Time is not clamped in general, so callers keep it
 * in [0,1]: beyond that range the polynomial eases run on and the circular ones can take the root
 * of a negative number. In-out eases join two halves that both give 0.5 at the middle.
 */
#include "runtime/tween/Ease.h"

#include <cmath>

namespace tween {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, 7.5625 = 2.75 squared, so the first reaches 1 at t = 1/2.75.
// Each later one is centred on its own low point and lifted so that both its ends touch 1. For t =
// 0.5 the second applies: t becomes about -0.04545 and the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce turned round in both time and value: at t = 0.5 it gives 1 - 0.765625 = 0.234375.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Elastic with amplitude a (at least 1) and period p.
float ElasticShift(float a, float p) {
    // Picks the shift s for which a * sin(s * 2pi / p) is 1, so the wave meets the end value
    // exactly. With a = 1 that is a quarter period, 0.075 for p = 0.3; with a = 1.70158 it is
    // about 0.03. The first branch also keeps asin from getting an argument above 1.
    return a <= 1.0f ? p / 4.0f : p / kTwoPi * std::asin(1.0f / a);
}

float InElastic(float t, float a, float p) {
    // The wave may still be up to a/1024 away from 0 at the start, so both ends are returned as
    // exact values.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    // Zero stands for the default and must be replaced before p is used as a divisor.
    if (p == 0.0f) {
        p = 0.3f;
    }
    // A smaller amplitude could not reach 1, and the curve would jump at its end.
    if (a < 1.0f) {
        a = 1.0f;
    }
    float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    if (p == 0.0f) {
        p = 0.3f;
    }
    if (a < 1.0f) {
        a = 1.0f;
    }
    float s = ElasticShift(a, p);
    // The wave starts at -1, which the added 1 turns into 0, and dies away around the end value.
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    if (p == 0.0f) {
        p = 0.3f * 1.5f;
    }
    if (a < 1.0f) {
        a = 1.0f;
    }
    float s = ElasticShift(a, p);
    // Time now runs from -1 to 1. The halves meet at 0, where the wave is -1: the first gives -0.5
    // * -1 = 0.5, the second -1 * 0.5 + 1 = 0.5.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) {
        return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    }
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) * 0.5f + 1.0f;
}

// Flashes: an odd number of half waves between 0 and 1, so the progress blinks `flashes` times and
// ends at 1; `power` > 0 makes later flashes shallower, < 0 makes earlier ones shallower.
float FlashCurve(float t, float flashes, float power) {
    // The count arrives as a float and is rounded: the default overshoot of 1.70158 gives 2
    // flashes.
    int n = static_cast<int>(std::lround(flashes));
    if (n < 1) {
        n = 1;
    }
    int halfWaves = 2 * n - 1;
    // With 2 flashes there are 3 half waves: 1 at t = 1/3, 0 at 2/3 and 1 again at t = 1. An even
    // number would end at 0.
    float wave = (1.0f - std::cos(kPi * static_cast<float>(halfWaves) * t)) * 0.5f;
    if (power > 1.0f) {
        power = 1.0f;
    } else if (power < -1.0f) {
        power = -1.0f;
    }
    // Depth blends between plain t (0) and the full wave (1). With power 1 and 2 flashes, t = 1/3
    // gives depth 2/3 and a result of 1/3 + 2/3 * 2/3, about 0.78. Power is held to [-1,1] so that
    // depth cannot turn negative.
    float depth = power >= 0.0f ? 1.0f - power * t : 1.0f + power * (1.0f - t);
    return t + (wave - t) * depth;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
    // Unset and Custom have no curve here and come out linear, so a caller has to resolve them
    // before this point.
    case Ease::Unset:
    case Ease::Custom:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) {
            return 4.0f * t * t * t;
        }
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) {
            return 8.0f * t * t * t * t;
        }
        float u = t - 1.0f;
        return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) {
            return 16.0f * t * t * t * t * t;
        }
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        // The power never gets to 0 (it is about 0.001 at the start), hence the exact value for t
        // = 0.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo: {
        if (t <= 0.0f) {
            return 0.0f;
        }
        if (t >= 1.0f) {
            return 1.0f;
        }
        if (t < 0.5f) {
            return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
        }
        return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
    }
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc: {
        float u = t - 1.0f;
        return std::sqrt(1.0f - u * u);
    }
    case Ease::InOutCirc: {
        float u = t * 2.0f;
        if (u < 1.0f) {
            return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
        }
        u -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InElastic:
        return InElastic(t, overshoot, period);
    case Ease::OutElastic:
        return OutElastic(t, overshoot, period);
    case Ease::InOutElastic:
        return InOutElastic(t, overshoot, period);
    case Ease::InBack:
        // Negative while t is below overshoot / (overshoot + 1), about 0.63 by default: at t = 0.5
        // the result is about -0.088.
        return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack: {
        // Both halves must use the same s. It cancels out where they meet, so each gives 0.5 there
        // whatever the overshoot.
        float s = overshoot * 1.525f;
        float u = t * 2.0f;
        if (u < 1.0f) {
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        }
        u -= 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    case Ease::Flash:
        return FlashCurve(t, overshoot, period);
    case Ease::InFlash:
        // The eased time drives blinking and fading alike: with 2 flashes the first peak comes
        // when t * t = 1/3, at t of about 0.58.
        return FlashCurve(t * t, overshoot, period);
    case Ease::OutFlash:
        return FlashCurve(1.0f - (1.0f - t) * (1.0f - t), overshoot, period);
    case Ease::InOutFlash: {
        float u = t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        return FlashCurve(u, overshoot, period);
    }
    }
    return t;
}

} // namespace tween
