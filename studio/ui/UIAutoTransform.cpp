/*
 * Starts up to three endless tweens on one target object, for position, rotation and scale, each
 * switched by its own flag. Start settles the shared target first and then calls the three Change
 * methods, which return without a tween when their flag is off or the target is gone. A Change
 * method writes its forced start value before it builds the tween, then passes the tween to one
 * helper that sets ease, looping and lifetime.
 */
#include "studio/ui/UIAutoTransform.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(studio::UIAutoTransform)

namespace studio {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The loop count of -1 leaves the tween without an end of its own, so the link has to end it. The
// link's predicate captures a Ref, not the raw pointer, so it can still be asked after the target
// is destroyed.
void UIAutoTransformOwn(tween::TweenHandle handle, engine::GameObject* target, tween::Ease ease, tween::LoopType loop) {
    Ref<engine::GameObject> alive(target);
    handle.SetTarget(target).SetEase(ease).SetLoops(-1, loop).SetLink(
        [alive] { return alive.get() != nullptr; });
}

} // namespace

void UIAutoTransform::Start() {
    if (tweenTarget.get() == nullptr) {
        tweenTarget = Ref<engine::GameObject>(gameObject());
    }
    ChangePos();
    ChangeEurlangle();
    ChangeScale();
}

void UIAutoTransform::ChangePos() {
    engine::GameObject* target = tweenTarget.get();
    if (!changePos || target == nullptr) {
        return;
    }
    // The lambdas below run long after this call returns, so they capture a Ref and a copy of the
    // flag instead of the component. With the transform gone, the getter answers zero and the
    // setter writes nothing.
    Ref<Transform> trans(target->transform());
    const bool local = isLocalPos;
    if (forceStartPos) {
        local ? trans->set_localPosition(startPos) : trans->set_position(startPos);
    }
    UIAutoTransformOwn(tween::Tween::To(
            [trans, local] {
                const Transform* t = trans.get();
                return t == nullptr ? Vector3::zero() : (local ? t->localPosition() : t->position());
            },
            [trans, local](Vector3 p) {
                if (Transform* t = trans.get()) {
                    local ? t->set_localPosition(p) : t->set_position(p);
                }
            },
            endPos, posTime),
        target, posTweenType, posLoopType);
}

void UIAutoTransform::ChangeEurlangle() {
    engine::GameObject* target = tweenTarget.get();
    if (!changeEulr || target == nullptr) {
        return;
    }
    Ref<Transform> trans(target->transform());
    const bool local = isLocalEulr;
    if (forceStartEulr) {
        local ? trans->set_localEulerAngles(startEulr) : trans->set_eulerAngles(startEulr);
    }
    // The end is given in Euler angles but the getter and setter work in quaternions, while the
    // forced start above is written as angles.
    UIAutoTransformOwn(tween::Tween::ToRotation(
            [trans, local] {
                const Transform* t = trans.get();
                return t == nullptr ? engine::Quaternion::identity()
                                    : (local ? t->localRotation() : t->rotation());
            },
            [trans, local](engine::Quaternion q) {
                if (Transform* t = trans.get()) {
                    local ? t->set_localRotation(q) : t->set_rotation(q);
                }
            },
            endEulr, eulrTime),
        target, eulrTweenType, eulrLoopType);
}

void UIAutoTransform::ChangeScale() {
    engine::GameObject* target = tweenTarget.get();
    if (!changeScale || target == nullptr) {
        return;
    }
    Ref<Transform> trans(target->transform());
    if (forceStartScale) {
        trans->set_localScale(startScale);
    }
    UIAutoTransformOwn(tween::Tween::To(
            [trans] {
                const Transform* t = trans.get();
                return t == nullptr ? Vector3::one() : t->localScale();
            },
            [trans](Vector3 s) {
                if (Transform* t = trans.get()) {
                    t->set_localScale(s);
                }
            },
            endScale, scaleTime),
        target, scaleTweenType, scaleLoopType);
}

} // namespace studio
