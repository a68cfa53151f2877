/*
 * Each call looks up the colour target afresh, then either writes one end of the range into it at
 * once or moves its getter and setter into a tween.
 */
#include "studio/ui/MirraTweenColor.h"

#include "runtime/tween/Tween.h"
#include "studio/ui/MirraTintTarget.h"

HF_REGISTER_COMPONENT(studio::MirraTweenColor)

namespace studio {

void MirraTweenColor::TweenInit(bool reversed) {
    const engine::Color color = reversed ? colorRange.To() : colorRange.From();
    if (auto target = MirraTintTarget::Find(gameObject())) {
        target->set(color);
    }
}

std::optional<tween::TweenHandle> MirraTweenColor::TweenRun(bool reversed, float time) {
    const engine::Color color = reversed ? colorRange.To() : colorRange.From();
    auto target = MirraTintTarget::Find(gameObject());
    // Nothing to tint means no tween to wait for.
    if (!target) {
        return std::nullopt;
    }
    return Bind(tween::Tween::To(std::move(target->get), std::move(target->set), color, time));
}

} // namespace studio
