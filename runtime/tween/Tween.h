#pragma once
// Tween: the entry points of the tweening library. Every tween is made here and runs on the current
// TweenManager (the engine's), starting at its next update. Shortcuts on engine objects are one
// line over To plus SetTarget, e.g. for a transform t:
//   Tween::To([t] { return t->position(); }, [t](Vector3 v) { t->set_position(v); }, end, d).SetTarget(t)
// A static class.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/math/Vector4.h"
#include "runtime/tween/TweenHandle.h"
#include "runtime/tween/TweenKey.h"
#include "runtime/tween/TweenManager.h"
#include "runtime/tween/Tweener.h"
#include "runtime/tween/TweenerPlugin.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace tween {

class Tween {
public:
    // Tweens the value read by `getter` to `endValue` over `duration` seconds, writing it through
    // `setter`. The value type is the getter's: float, int, Vector2, Vector3, Vector4, Color, or
    // Quaternion (spherical interpolation). The start value is read when the tween starts.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    static TweenHandle To(Getter getter, Setter setter, const std::type_identity_t<T>& endValue,
                          float duration) {
        if constexpr (std::is_same_v<T, engine::Quaternion>) {
            return Start(std::make_unique<QuaternionPlugin>(std::move(getter), std::move(setter), endValue),
                         duration);
        } else {
            static_assert(
                std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, engine::Vector2> ||
                    std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Vector4> ||
                    std::is_same_v<T, engine::Color>,
                "Tween::To supports float, int, Vector2, Vector3, Vector4, Color and Quaternion values");
            return Start(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), endValue),
                         duration);
        }
    }
    // A rotation tweened through Euler angles (degrees) to `endEuler`.
    static TweenHandle ToRotation(std::function<engine::Quaternion()> getter,
                                  std::function<void(engine::Quaternion)> setter, engine::Vector3 endEuler,
                                  float duration, RotateMode mode = RotateMode::Fast);
    // Only the alpha channel of a colour.
    static TweenHandle ToAlpha(std::function<engine::Color()> getter,
                               std::function<void(engine::Color)> setter, float endAlpha, float duration);
    // From the current point through the waypoints, at constant speed along the path.
    static TweenHandle Path(std::function<engine::Vector3()> getter,
                            std::function<void(engine::Vector3)> setter,
                            std::vector<engine::Vector3> waypoints, float duration,
                            PathType pathType = PathType::CatmullRom);
    // A kick towards `punch` that swings back (`elasticity` 0..1 of the way) and settles at the start;
    // `vibrato` is the number of swings per second.
    static TweenHandle Punch(std::function<engine::Vector3()> getter,
                             std::function<void(engine::Vector3)> setter, engine::Vector3 punch,
                             float duration, int vibrato = 10, float elasticity = 1.0f);
    // Random jolts within `strength` per axis (`vibrato` per second, each turning away from the
    // last by up to `randomness` degrees), fading out when asked; ends at the start. The jolts come
    // from the manager's seeded generator unless a seed is given.
    static TweenHandle Shake(std::function<engine::Vector3()> getter,
                             std::function<void(engine::Vector3)> setter, float duration,
                             engine::Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
    static TweenHandle Shake(std::function<engine::Vector3()> getter,
                             std::function<void(engine::Vector3)> setter, float duration,
                             engine::Vector3 strength, int vibrato, float randomness, bool fadeOut,
                             std::uint32_t seed);
    // An empty sequence to build with Append, Join, Insert...
    static SequenceHandle Sequence();
    // Calls `callback` after `delay` seconds (unscaled time unless told otherwise).
    static TweenHandle DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

    // Group control over the current manager's top-level tweens by target or id; each returns how
    // many tweens it affected (0 when there is no manager).
    static int Kill(const TweenKey& targetOrId, bool complete = false);
    static int Complete(const TweenKey& targetOrId);
    static int Pause(const TweenKey& targetOrId);
    static int Play(const TweenKey& targetOrId);
    static int Restart(const TweenKey& targetOrId);
    static int KillAll(bool complete = false);
    static bool IsTweening(const TweenKey& targetOrId, bool alsoCheckIfIsPlaying = false);
    static std::vector<TweenHandle> TweensById(const TweenId& id, bool playingOnly = false);
    static std::vector<TweenHandle> TweensByTarget(const void* target, bool playingOnly = false);

    // The current manager; a programming error (logic_error) when there is none.
    static TweenManager& Manager();

private:
    static TweenHandle Start(std::unique_ptr<TweenerPlugin> plugin, float duration, Ease ease = Ease::Unset);
};

} // namespace tween
