/*
 * Runs each counter animation as a tween whose getter and setter reach the transform through a
 * captured Ref. Every tween is linked to that Ref being alive, and both callbacks test it as well,
 * so a late call finds no dangling object. A target already gone at the start creates no tween.
 */
#include "game/dress/FCCounterTweens.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"

namespace game {

void FCCounterTweens::Move(engine::Ref<engine::Transform> target, engine::Vector3 end, float duration,
                           tween::Ease ease) {
    if (!target) {
        return;
    }
    tween::Tween::To([target] { return target ? target->position() : engine::Vector3::zero(); },
                     [target](engine::Vector3 v) {
                         if (target) {
                             target->set_position(v);
                         }
                     },
                     end, duration)
        .SetEase(ease)
        .SetLink([target] { return target.IsAlive(); });
}

void FCCounterTweens::Scale(engine::Ref<engine::Transform> target, float scale, float duration, tween::Ease ease) {
    if (!target) {
        return;
    }
    tween::Tween::To([target] { return target ? target->localScale() : engine::Vector3::one(); },
                     [target](engine::Vector3 v) {
                         if (target) {
                             target->set_localScale(v);
                         }
                     },
                     engine::Vector3::one() * scale, duration)
        .SetEase(ease)
        .SetLink([target] { return target.IsAlive(); });
}

void FCCounterTweens::Pulse(engine::Ref<engine::Transform> target, float scale, float duration, tween::Ease ease,
                            std::function<void()> done) {
    if (!target) {
        // No tween will run to report back, so `done` is called here; a caller waiting on it still
        // goes on.
        if (done) {
            done();
        }
        return;
    }
    // The end scale is reached in half the time because the yoyo plays two legs: with 0.4 seconds,
    // 0.2 out and 0.2 back to the scale it started from.
    tween::Tween::To([target] { return target ? target->localScale() : engine::Vector3::one(); },
                     [target](engine::Vector3 v) {
                         if (target) {
                             target->set_localScale(v);
                         }
                     },
                     engine::Vector3::one() * scale, duration / 2.0f)
        .SetEase(ease)
        .SetLoops(2, tween::LoopType::Yoyo)
        .SetLink([target] { return target.IsAlive(); })
        .OnComplete([done] {
            if (done) {
                done();
            }
        });
}

} // namespace game
