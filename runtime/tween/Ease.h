#pragma once
// Ease curves of the tweening library and the loop types, with the function that maps a tween's
// normalised time to its eased progress. Stateless.

#include <functional>

namespace tween {

enum class Ease {
    Unset, // use the default (OutQuad for tweens, Linear for sequences)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Custom, // an AnimationCurve or a function set with SetEase
};

// Restart: every loop runs start to end. Yoyo: odd loops run back from end to start.
// Incremental: every loop continues from where the previous one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Overshoot of the Back eases and default amplitude/period of the Elastic ones.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultPeriod = 0.0f;

// A custom ease: normalised time in [0,1] to progress (0 at the start, 1 at the end; may overshoot).
using EaseFunction = std::function<float(float)>;

// Progress of `ease` at normalised time t in [0,1]. For Back, `overshootOrAmplitude` is the
// overshoot; for Elastic it is the amplitude (below 1 means 1) and `period` the period (0 means the
// default). For the Flash eases it is the number of flashes and `period` in [-1,1] how the flashes
// fade (positive) or grow (negative) over time. Every ease gives 0 at t = 0 and 1 at t = 1.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
               float period = kDefaultPeriod);

} // namespace tween
