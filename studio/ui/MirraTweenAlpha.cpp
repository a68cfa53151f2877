/*
 * Sets or animates only the alpha, looking the target up afresh on each call.
 */
#include "studio/ui/MirraTweenAlpha.h"

#include "runtime/engine/math/Mathf.h"
#include "runtime/tween/Tween.h"
#include "studio/ui/MirraTintTarget.h"

HF_REGISTER_COMPONENT(studio::MirraTweenAlpha)

namespace studio {

void MirraTweenAlpha::TweenInit(bool reversed) {
    const float alpha = engine::Mathf::Clamp01(reversed ? alphaRange.To() : alphaRange.From());
    if (auto target = MirraTintTarget::Find(gameObject())) {
        // Red, green and blue are read back first so that they survive the write.
        engine::Color c = target->get();
        c.a = alpha;
        target->set(c);
    }
}

// The flag names the end to fade to: true heads for To, false for From.
std::optional<tween::TweenHandle> MirraTweenAlpha::TweenRun(bool reversed, float time) {
    const float alpha = engine::Mathf::Clamp01(reversed ? alphaRange.To() : alphaRange.From());
    auto target = MirraTintTarget::Find(gameObject());
    if (!target) {
        return std::nullopt;
    }
    return Bind(tween::Tween::ToAlpha(std::move(target->get), std::move(target->set), alpha, time));
}

} // namespace studio
