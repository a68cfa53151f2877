/*
 * Applies an end of the scale range at once, or builds a tween towards it that reads the local
 * scale through a getter; there is no world variant.
 */
#include "studio/ui/MirraTweenScale.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(studio::MirraTweenScale)

namespace studio {

void MirraTweenScale::TweenInit(bool reversed) {
    transform()->set_localScale(reversed ? scaleRange.To() : scaleRange.From());
}

std::optional<tween::TweenHandle> MirraTweenScale::TweenRun(bool reversed, float time) {
    engine::Ref<engine::Transform> t(transform());
    // Both callbacks check the Ref whenever they run, since the transform may go before the tween
    // does; the getter then answers one and the setter does nothing.
    return Bind(tween::Tween::To([t] { return t.get() ? t->localScale() : engine::Vector3::one(); },
                                 [t](engine::Vector3 s) {
                                     if (engine::Transform* live = t.get()) {
                                         live->set_localScale(s);
                                     }
                                 },
                                 reversed ? scaleRange.To() : scaleRange.From(), time));
}

} // namespace studio
