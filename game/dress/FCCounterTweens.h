#pragma once
// FCCounterTweens: the small moves the contest's currency counters share: a token flying to a point
// and the short pulse of the counter it lands on. Tweens follow their objects through Refs, so an
// object destroyed meanwhile just stops its tween. Static functions; main thread only.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/tween/Ease.h"

#include <functional>

namespace engine {
class Transform;
}

namespace game {

class FCCounterTweens {
public:
    // Moves the object's world position to `end` in `duration` seconds.
    static void Move(engine::Ref<engine::Transform> target, engine::Vector3 end, float duration,
                     tween::Ease ease = tween::Ease::OutQuad);
    // Scales the object's local scale to `scale` in `duration` seconds.
    static void Scale(engine::Ref<engine::Transform> target, float scale, float duration,
                      tween::Ease ease = tween::Ease::OutQuad);
    // Scales to `scale` (absolute) and back once in `duration` seconds; `done` when back.
    static void Pulse(engine::Ref<engine::Transform> target, float scale, float duration,
                      tween::Ease ease = tween::Ease::OutQuad, std::function<void()> done = {});
};

} // namespace game
