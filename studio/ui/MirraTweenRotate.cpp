/*
 * Sets one end of the angle range as Euler angles at once, or builds a tween towards it, with
 * isLocal choosing between local and world rotation.
 */
#include "studio/ui/MirraTweenRotate.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(studio::MirraTweenRotate)

namespace studio {

void MirraTweenRotate::TweenInit(bool reversed) {
    const engine::Vector3 euler = reversed ? angleRange.To() : angleRange.From();
    if (isLocal) {
        transform()->set_localEulerAngles(euler);
    } else {
        transform()->set_eulerAngles(euler);
    }
}

std::optional<tween::TweenHandle> MirraTweenRotate::TweenRun(bool reversed, float time) {
    engine::Ref<engine::Transform> t(transform());
    // Fixed for the whole run, even if isLocal changes meanwhile.
    const bool local = isLocal;
    // The current rotation is read and written as a quaternion while the end is given as Euler
    // angles, hence ToRotation and not the plain To that serves positions.
    return Bind(tween::Tween::ToRotation(
        [t, local] {
            const engine::Transform* live = t.get();
            return live == nullptr ? engine::Quaternion::identity()
                                   : (local ? live->localRotation() : live->rotation());
        },
        [t, local](engine::Quaternion q) {
            if (engine::Transform* live = t.get()) {
                if (local) {
                    live->set_localRotation(q);
                } else {
                    live->set_rotation(q);
                }
            }
        },
        reversed ? angleRange.To() : angleRange.From(), time));
}

} // namespace studio
