/*
 * Starts an endless hand tween on each enable and kills it on disable, using the component itself
 * as the key that finds the tween again.
 */
#include "game/ui/LeftSwipeGuideUnit.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"

namespace game {

void LeftSwipeGuideUnit::OnEnable() {
    engine::Transform* target = hand.get();
    if (target == nullptr) {
        target = transform();
    }
    engine::Vector3 start = target->localPosition();
    // Only x is reset; with the default width it becomes 1080 / 2 - 100 = 440, and the tween then
    // runs to 140.
    start.x = StartX();
    target->set_localPosition(start);
    // The tween outlives this call, so its lambdas hold a reference they can test instead of a raw
    // pointer.
    engine::Ref<engine::Transform> t(target);
    tween::Tween::To([t] { return t ? t->localPosition().x : 0.0f; },
                     [t](float x) {
                         if (t) {
                             engine::Vector3 p = t->localPosition();
                             p.x = x;
                             t->set_localPosition(p);
                         }
                     },
                     start.x - kSwipeDistance, kSwipeTime)
        .SetLoops(-1, tween::LoopType::Restart)
        .SetUpdate(true)
        .SetTarget(this)
        .SetLink([t] { return t.IsAlive(); });
}

void LeftSwipeGuideUnit::OnDisable() { tween::Tween::Kill(this); }

} // namespace game

HF_REGISTER_COMPONENT(game::LeftSwipeGuideUnit)
