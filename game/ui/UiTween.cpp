/*
 * Builds small tweens that read and write one property of a UI object. The four methods share one
 * shape: a getter gives the starting value, a setter writes each step, and the handle goes back to
 * the caller, who may ignore it or use it to control the tween. Both callbacks hold a Ref instead
 * of the raw pointer, because the object can be destroyed while the tween is still running.
 */
#include "game/ui/UiTween.h"

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/tween/Tween.h"

namespace game {

tween::TweenHandle UiTween::MoveLocalX(engine::Transform* t, float x, float seconds, tween::Ease ease) {
    if (t == nullptr) {
        return {};
    }
    engine::Ref<engine::Transform> ref(t);
    return tween::Tween::To([ref] { return ref ? ref->localPosition().x : 0.0f; },
                            [ref](float v) {
                                if (ref) {
                                    // The position is read again at each step and only x replaced,
                                    // so changes to y and z made elsewhere during the slide are
                                    // kept.
                                    engine::Vector3 p = ref->localPosition();
                                    p.x = v;
                                    ref->set_localPosition(p);
                                }
                            },
                            x, seconds)
        .SetEase(ease)
        .SetTarget(t);
}

tween::TweenHandle UiTween::MoveLocal(engine::Transform* t, const engine::Vector3& to, float seconds,
                                      tween::Ease ease) {
    if (t == nullptr) {
        return {};
    }
    engine::Ref<engine::Transform> ref(t);
    return tween::Tween::To([ref] { return ref ? ref->localPosition() : engine::Vector3::zero(); },
                            [ref](engine::Vector3 v) {
                                if (ref) {
                                    // Writes all three coordinates, so a MoveLocalX running on the
                                    // same transform would have its x overwritten, or overwrite
                                    // this one.
                                    ref->set_localPosition(v);
                                }
                            },
                            to, seconds)
        .SetEase(ease)
        .SetTarget(t);
}

tween::TweenHandle UiTween::ScaleTo(engine::Transform* t, float scale, float seconds, tween::Ease ease) {
    if (t == nullptr) {
        return {};
    }
    engine::Ref<engine::Transform> ref(t);
    return tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::one(); },
                            [ref](engine::Vector3 v) {
                                if (ref) {
                                    ref->set_localScale(v);
                                }
                            },
                            engine::Vector3{scale, scale, scale}, seconds)
        .SetEase(ease)
        .SetTarget(t);
}

tween::TweenHandle UiTween::Fade(engine::CanvasGroup* group, float alpha, float seconds, tween::Ease ease) {
    if (group == nullptr) {
        return {};
    }
    engine::Ref<engine::CanvasGroup> ref(group);
    return tween::Tween::To([ref] { return ref ? ref->alpha() : 0.0f; },
                            [ref](float a) {
                                if (ref) {
                                    ref->set_alpha(a);
                                }
                            },
                            alpha, seconds)
        .SetEase(ease)
        .SetTarget(group);
}

} // namespace game
