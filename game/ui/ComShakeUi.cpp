/*
 * Runs a one-second tween whose value is the position on the curve, turning the object as it goes.
 */
#include "game/ui/ComShakeUi.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/AnimationCurve.h"
#include "runtime/tween/Tween.h"

namespace game {

void ShakeUiObject(engine::GameObject* target, std::shared_ptr<const engine::AnimationCurve> curve, float degrees,
                   bool unscaledTime) {
    if (target == nullptr) {
        return;
    }
    // The setter holds a Ref, so a step that comes after the transform is gone does nothing.
    engine::Ref<engine::Transform> t(target->transform());
    tween::Tween::To([] { return 0.0f; },
                     [t, curve, degrees](float v) {
                         if (t) {
                             // With degrees 10, a curve value of 0.5 gives 5 degrees.
                             t->set_localEulerAngles({0.0f, 0.0f, degrees * (curve ? curve->Evaluate(v) : 0.0f)});
                         }
                     },
                     1.0f, 1.0f)
        .SetUpdate(unscaledTime)
        .SetTarget(target);
}

} // namespace game
