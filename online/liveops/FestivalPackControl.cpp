/*
 * Runs the tile's closing animation once: a tween scales the object from its current size to zero,
 * then destroys it.
 */
#include "online/liveops/FestivalPackControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(online::FestivalPackControl)

namespace online {

void FestivalPackControl::DiappearUiWithAnim() {
    if (disappearing) {
        return;
    }
    disappearing = true;
    // The callbacks hold this reference instead of the component, because the store may destroy
    // the tile while the tween runs; each checks it before use.
    engine::Ref<engine::GameObject> target(gameObject());
    tween::Tween::To(
        [target] { return target ? target->transform()->localScale() : engine::Vector3::zero(); },
        [target](engine::Vector3 s) {
            if (target) {
                target->transform()->set_localScale(s);
            }
        },
        engine::Vector3::zero(), kDisappearTime)
        .SetEase(tween::Ease::InBack)
        .SetLink([target] { return static_cast<bool>(target); })
        .OnComplete([target] {
            if (target) {
                engine::Object::Destroy(target.get());
            }
        });
}

} // namespace online
