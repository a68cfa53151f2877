/*
 * Writes either end of the range straight to the transform, or builds a tween that reads and
 * writes that same position, local or world as isLocal says.
 */
#include "studio/ui/MirraTweenPosition.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(studio::MirraTweenPosition)

namespace studio {

void MirraTweenPosition::TweenInit(bool reversed) {
    const engine::Vector3 p = reversed ? positionRange.To() : positionRange.From();
    if (isLocal) {
        transform()->set_localPosition(p);
    } else {
        transform()->set_position(p);
    }
}

std::optional<tween::TweenHandle> MirraTweenPosition::TweenRun(bool reversed, float time) {
    engine::Ref<engine::Transform> t(transform());
    // Captured by value, so switching isLocal during a run counts only from the next run and one
    // run never mixes the two coordinate spaces.
    const bool local = isLocal;
    return Bind(tween::Tween::To(
        [t, local] {
            const engine::Transform* live = t.get();
            // The getter must return something even when the transform is gone; the setter then
            // writes nothing, so zero moves no object.
            return live == nullptr ? engine::Vector3::zero()
                                   : (local ? live->localPosition() : live->position());
        },
        [t, local](engine::Vector3 p) {
            if (engine::Transform* live = t.get()) {
                if (local) {
                    live->set_localPosition(p);
                } else {
                    live->set_position(p);
                }
            }
        },
        reversed ? positionRange.To() : positionRange.From(), time));
}

} // namespace studio
