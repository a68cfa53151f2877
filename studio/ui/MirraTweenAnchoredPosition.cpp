/*
 * Places the rectangle at one end of the range or tweens it there, the flag choosing To when true
 * and From when false.
 */
#include "studio/ui/MirraTweenAnchoredPosition.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(studio::MirraTweenAnchoredPosition)

namespace studio {

void MirraTweenAnchoredPosition::TweenInit(bool reversed) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->set_anchoredPosition3D(reversed ? positionRange.To() : positionRange.From());
    }
}

std::optional<tween::TweenHandle> MirraTweenAnchoredPosition::TweenRun(bool reversed, float time) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect == nullptr) {
        // With no handle, the base's Tween runs the end action at once and returns false.
        return std::nullopt;
    }
    // The tween outlives this call, so the closures hold a reference; once the rectangle is gone
    // they read zero and write nothing.
    engine::Ref<engine::RectTransform> r(rect);
    return Bind(tween::Tween::To([r] { return r.get() ? r->anchoredPosition3D() : engine::Vector3::zero(); },
                                 [r](engine::Vector3 p) {
                                     if (engine::RectTransform* live = r.get()) {
                                         live->set_anchoredPosition3D(p);
                                     }
                                 },
                                 reversed ? positionRange.To() : positionRange.From(), time));
}

} // namespace studio
