/*
 * Builds each motion from a getter and a setter that share a Ref to the object, and links the
 * tween to that Ref. LocalY and LocalScale first end the tween running under their key, and they
 * handle zero seconds themselves by writing the value and calling done directly. The other helpers
 * set no key and end no earlier tween, so their callers have to space the calls out. A null object
 * makes a call do nothing.
 */
#include "game/care/StableTweens.h"

#include "runtime/engine/ui/Image.h"

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/tween/Tween.h"

namespace game::stabletween {

// Moves only the height; x and z are read afresh on each step, so other code may change them
// meanwhile. target is the key under which a later call finds this tween: the drag tool passes
// itself, so HideUi replaces a ShowUi still in progress. Motions meant to run side by side need
// different targets. With a null transform done is not called.
void LocalY(engine::Transform* t, float y, float seconds, tween::Ease ease, const void* target,
            std::function<void()> done) {
    if (t == nullptr) {
        return;
    }
    // Ended before the zero-seconds branch as well; a tween left running would overwrite the
    // height set there.
    tween::Tween::Kill(tween::TweenKey(target));
    if (seconds <= 0.0f) {
        engine::Vector3 p = t->localPosition();
        p.y = y;
        t->set_localPosition(p);
        if (done) {
            done();
        }
        return;
    }
    engine::Ref<engine::Transform> ref(t);
    auto handle = tween::Tween::To([ref] { return ref ? ref->localPosition().y : 0.0f; },
                                   [ref](float v) {
                                       if (ref) {
                                           engine::Vector3 p = ref->localPosition();
                                           p.y = v;
                                           ref->set_localPosition(p);
                                       }
                                   },
                                   y, seconds)
                      .SetEase(ease)
                      .SetTarget(target)
                      .SetLink([ref] { return ref.IsAlive(); });
    if (done) {
        handle.OnComplete(std::move(done));
    }
}

// The key is the transform itself. A LocalY given the same transform as its target shares that
// key, so the later of the two calls ends the earlier.
void LocalScale(engine::Transform* t, engine::Vector3 scale, float seconds, tween::Ease ease,
                std::function<void()> done) {
    if (t == nullptr) {
        return;
    }
    tween::Tween::Kill(tween::TweenKey(static_cast<const void*>(t)));
    if (seconds <= 0.0f) {
        t->set_localScale(scale);
        if (done) {
            done();
        }
        return;
    }
    engine::Ref<engine::Transform> ref(t);
    auto handle = tween::Tween::To([ref] { return ref ? ref->localScale() : engine::Vector3::zero(); },
                                   [ref](engine::Vector3 v) {
                                       if (ref) {
                                           ref->set_localScale(v);
                                       }
                                   },
                                   scale, seconds)
                      .SetEase(ease)
                      .SetTarget(t)
                      .SetLink([ref] { return ref.IsAlive(); });
    if (done) {
        handle.OnComplete(std::move(done));
    }
}

// Writes x, y and z together on each step, so it should not overlap a LocalY or another LocalMove
// on the same transform.
void LocalMove(engine::Transform* t, engine::Vector3 position, float seconds, tween::Ease ease) {
    if (t == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> ref(t);
    tween::Tween::To([ref] { return ref ? ref->localPosition() : engine::Vector3::zero(); },
                     [ref](engine::Vector3 v) {
                         if (ref) {
                             ref->set_localPosition(v);
                         }
                     },
                     position, seconds)
        .SetEase(ease)
        .SetLink([ref] { return ref.IsAlive(); });
}

void LocalRotate(engine::Transform* t, engine::Vector3 euler, float seconds, tween::Ease ease) {
    if (t == nullptr) {
        return;
    }
    engine::Ref<engine::Transform> ref(t);
    // The goal is given in Euler degrees, while the values read and written are quaternions.
    tween::Tween::ToRotation([ref] { return ref ? ref->localRotation() : engine::Quaternion::identity(); },
                             [ref](engine::Quaternion q) {
                                 if (ref) {
                                     ref->set_localRotation(q);
                                 }
                             },
                             euler, seconds)
        .SetEase(ease)
        .SetLink([ref] { return ref.IsAlive(); });
}

// Fades from whatever alpha the group has now. Let one fade finish before the next: the stable
// scene waits 0.2 s after starting its 0.2 s fade to white.
void Alpha(engine::CanvasGroup* group, float alpha, float seconds) {
    if (group == nullptr) {
        return;
    }
    engine::Ref<engine::CanvasGroup> ref(group);
    tween::Tween::To([ref] { return ref ? ref->alpha() : 0.0f; },
                     [ref](float v) {
                         if (ref) {
                             ref->set_alpha(v);
                         }
                     },
                     alpha, seconds)
        .SetLink([ref] { return ref.IsAlive(); });
}

void RefillFromEmpty(engine::Image* image, float seconds) {
    if (image == nullptr) {
        return;
    }
    // Emptied before the tween is built, because the getter takes the start value from the image;
    // a bar already full would otherwise have nothing to fill.
    image->set_fillAmount(0.0f);
    engine::Ref<engine::Image> ref(image);
    tween::Tween::To([ref] { return ref ? ref->fillAmount() : 1.0f; },
                     [ref](float v) {
                         if (ref) {
                             ref->set_fillAmount(v);
                         }
                     },
                     1.0f, seconds)
        .SetLink([ref] { return ref.IsAlive(); });
}

} // namespace game::stabletween
