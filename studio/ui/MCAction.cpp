/*
 * Turns calls on scene objects into tweens or frame-stepped routines. The tween starters return
 * early for a null object, capture a Ref to its transform, graphic or renderer in a getter and a
 * setter, and pass the tween through Own, which ties it to the object. The routine methods wrap
 * raw pointers in Refs and hand over to coroutines in the unnamed namespace, which do the waiting.
 * No state is kept here between calls, and a starter does not call Stop on an earlier tween of the
 * same object.
 */
#include "studio/ui/MCAction.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Material.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace studio {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The object is the tween's target (for Stop) and its life is the tween's.
tween::TweenHandle Own(tween::TweenHandle handle, GameObject* obj, tween::Ease ease) {
    // The link asks this Ref whether the object still exists, because a raw pointer keeps its old
    // value after destruction and could not tell. Stop later builds its key from the same address
    // that is set as target here. Callers test obj for null first.
    Ref<GameObject> alive(obj);
    handle.SetTarget(obj).SetEase(ease).SetLink([alive] { return alive.get() != nullptr; });
    return handle;
}

Vector3 ReadPosition(const Transform& t, bool local) {
    return local ? t.localPosition() : t.position();
}

void WritePosition(Transform& t, bool local, Vector3 p) {
    if (local) {
        t.set_localPosition(p);
    } else {
        t.set_position(p);
    }
}

void MovePosition(GameObject* obj, bool local, Vector3 endPos, float duration, tween::Ease ease) {
    if (obj == nullptr) {
        return;
    }
    // The lambdas run long after this call has returned, so they hold a Ref and look the transform
    // up at each use. Once it is gone the getter yields zero and the setter does nothing, which
    // keeps a late step from writing through a stale pointer.
    Ref<Transform> trans(obj->transform());
    Own(tween::Tween::To(
            [trans, local] {
                const Transform* t = trans.get();
                return t ? ReadPosition(*t, local) : Vector3::zero();
            },
            [trans, local](Vector3 p) {
                if (Transform* t = trans.get()) {
                    WritePosition(*t, local, p);
                }
            },
            endPos, duration),
        obj, ease);
}

// One coordinate only, so a tween of another coordinate may run beside it.
void MoveCoordinate(GameObject* obj, bool local, int axis, float endPos, float duration, tween::Ease ease) {
    if (obj == nullptr) {
        return;
    }
    Ref<Transform> trans(obj->transform());
    Own(tween::Tween::To(
            [trans, local, axis] {
                const Transform* t = trans.get();
                return t ? ReadPosition(*t, local)[axis] : 0.0f;
            },
            [trans, local, axis](float value) {
                if (Transform* t = trans.get()) {
                    // The position is read afresh at each step and only one component is replaced.
                    // If an x tween writes 3 while a y tween has just set y to 5, the result is
                    // (3, 5, z); a position remembered from the start would undo the other tween's
                    // work.
                    Vector3 p = ReadPosition(*t, local);
                    p[axis] = value;
                    WritePosition(*t, local, p);
                }
            },
            endPos, duration),
        obj, ease);
}

tween::TweenHandle StartScale(GameObject* obj, Vector3 endScale, float duration, tween::Ease ease) {
    if (obj == nullptr) {
        // A null object gives an empty handle, with no tween behind it.
        return {};
    }
    Ref<Transform> trans(obj->transform());
    return Own(tween::Tween::To(
                   [trans] {
                       const Transform* t = trans.get();
                       return t ? t->localScale() : Vector3::one();
                   },
                   [trans](Vector3 s) {
                       if (Transform* t = trans.get()) {
                           t->set_localScale(s);
                       }
                   },
                   endScale, duration),
               obj, ease);
}

void StartRotation(GameObject* obj, Vector3 endAngle, float duration, tween::Ease ease, bool local = false) {
    if (obj == nullptr) {
        return;
    }
    Ref<Transform> trans(obj->transform());
    // The tween reads and writes quaternions, while its end is given as Euler angles in degrees.
    // Both lambdas must use the same local flag, or the tween would start from one space and write
    // into the other.
    Own(tween::Tween::ToRotation(
            [trans, local] {
                const Transform* t = trans.get();
                return t ? (local ? t->localRotation() : t->rotation()) : engine::Quaternion::identity();
            },
            [trans, local](engine::Quaternion q) {
                if (Transform* t = trans.get()) {
                    local ? t->set_localRotation(q) : t->set_rotation(q);
                }
            },
            endAngle, duration),
        obj, ease);
}

void RotateAxis(GameObject* obj, int axis, float angle, float duration, tween::Ease ease) {
    if (obj == nullptr) {
        return;
    }
    // The other two angles are read once, at the call, and become part of the target: world angles
    // (10, 20, 30) with axis 1 and angle 90 give (10, 90, 30). The tween therefore drives the
    // whole rotation, unlike MoveCoordinate, which leaves the other components alone.
    Vector3 end = obj->transform()->eulerAngles();
    end[axis] = angle;
    StartRotation(obj, end, duration, ease);
}

engine::Routine FadeImage(Ref<engine::Image> image, float pAlpha, float pTime) {
    // Comparisons with NaN are false, so the test for a negative time would let a NaN through; it
    // needs its own check. A NaN alpha would also pass std::clamp unchanged and end up in the
    // image's colour.
    if (image.get() == nullptr || pTime < 0.0f || std::isnan(pTime) || std::isnan(pAlpha)) {
        co_return;
    }
    const float target = std::clamp(pAlpha, 0.0f, 1.0f);
    float progress = 0.0f;
    const engine::Color start = image.get()->color();
    while (progress < 1.0f) {
        // The image may be destroyed while the routine waits, so it is looked up again on each
        // pass.
        engine::Image* img = image.get();
        if (img == nullptr) {
            co_return;
        }
        // A zero time would divide zero by zero on a frame without real duration: arrive at once.
        progress = pTime > 0.0f ? std::min(progress + engine::Time::unscaledDeltaTime() / pTime, 1.0f) : 1.0f;
        // Red, green and blue come from the colour read at the start, so a change made to them
        // elsewhere during the fade is overwritten. Alpha is interpolated from its starting value:
        // from 0.2 towards 1.0 at progress 0.25 it is 0.2 + 0.8 * 0.25 = 0.4.
        engine::Color c = start;
        c.a = start.a + (target - start.a) * progress;
        img->set_color(c);
        // The last step yields too, so the routine ends one resumption after the target alpha was
        // set.
        co_yield engine::WaitForEndOfFrame{};
    }
}

engine::Routine SlideCamera(Ref<engine::Camera> camera, float pValue, float pTime) {
    if (camera.get() == nullptr) {
        co_return;
    }
    // Written as a negation so that a NaN time also lands here, which leaves only positive times
    // for the division below.
    if (!(pTime > 0.0f)) {
        engine::Rect rect = camera.get()->rect();
        rect.x = pValue;
        camera.get()->set_rect(rect);
        co_return;
    }
    // y, width and height stay as they were at the start.
    engine::Rect rect = camera.get()->rect();
    const float origin = rect.x;
    const float start = engine::Time::time();
    while (true) {
        engine::Camera* cam = camera.get();
        if (cam == nullptr) {
            co_return;
        }
        // Elapsed time is measured from a fixed start rather than summed per frame, so uneven
        // frames do not accumulate error in the slide.
        const float elapsed = engine::Time::time() - start;
        if (elapsed >= pTime) {
            // The last step of the slide may fall short of the end; the camera rests at the target.
            rect.x = pValue;
            cam->set_rect(rect);
            co_return;
        }
        // The end test above keeps the ratio below 1. Sliding from 0 to 0.5 over 2 seconds, the
        // viewport x after 0.5 seconds is 0 + 0.5 * 0.25 = 0.125.
        rect.x = origin + (pValue - origin) * (elapsed / pTime);
        cam->set_rect(rect);
        co_yield engine::WaitForEndOfFrame{};
    }
}

engine::Routine MoveAndTurn(Ref<GameObject> obj, Vector3 pos, Vector3 eulerAngles, float time,
                            tween::Ease ease, std::function<void()> onComplete) {
    // Both tweens start at the routine's first step and share its duration, but the wait below is
    // a timer of its own and does not watch them. With a null object neither tween starts, yet the
    // wait and the callback still take place.
    MovePosition(obj.get(), false, pos, time, ease);
    StartRotation(obj.get(), eulerAngles, time, ease);
    co_yield engine::WaitForSeconds{time};
    if (onComplete) {
        onComplete();
    }
}

engine::Routine MoveLocalAndWait(Ref<GameObject> obj, Vector3 pos, float time) {
    MovePosition(obj.get(), true, pos, time, tween::Ease::Linear);
    co_yield engine::WaitForSeconds{time};
}

} // namespace

void MCAction::Stop(GameObject* obj) {
    if (obj != nullptr) {
        // Kill matches by target address, so this reaches position, rotation, scale and colour
        // tweens of the object alike, not just the latest one.
        tween::Tween::Kill(tween::TweenKey(static_cast<const void*>(obj)));
    }
}

void MCAction::Move(GameObject* obj, const std::vector<Vector3>& paths, float duration,
                    tween::Ease easetype) {
    if (obj == nullptr) {
        return;
    }
    Ref<Transform> trans(obj->transform());
    Own(tween::Tween::Path(
            [trans] {
                const Transform* t = trans.get();
                return t ? t->position() : Vector3::zero();
            },
            [trans](Vector3 p) {
                if (Transform* t = trans.get()) {
                    t->set_position(p);
                }
            },
            paths, duration),
        obj, easetype);
}

void MCAction::Move(GameObject* obj, Vector3 endPos, float duration, tween::Ease easetype) {
    MovePosition(obj, false, endPos, duration, easetype);
}

void MCAction::MoveX(GameObject* obj, float endPos, float duration, tween::Ease easetype) {
    MoveCoordinate(obj, false, 0, endPos, duration, easetype);
}

void MCAction::MoveY(GameObject* obj, float endPos, float duration, tween::Ease easetype) {
    MoveCoordinate(obj, false, 1, endPos, duration, easetype);
}

void MCAction::MoveZ(GameObject* obj, float endPos, float duration, tween::Ease easetype) {
    MoveCoordinate(obj, false, 2, endPos, duration, easetype);
}

void MCAction::MoveLocal(GameObject* obj, Vector3 endPos, float duration, tween::Ease easetype) {
    MovePosition(obj, true, endPos, duration, easetype);
}

void MCAction::MoveLocalX(GameObject* obj, float endPos, float duration, tween::Ease easetype) {
    MoveCoordinate(obj, true, 0, endPos, duration, easetype);
}

void MCAction::MoveLocalY(GameObject* obj, float endPos, float duration, tween::Ease easetype) {
    MoveCoordinate(obj, true, 1, endPos, duration, easetype);
}

void MCAction::MoveLocalZ(GameObject* obj, float endPos, float duration, tween::Ease easetype) {
    MoveCoordinate(obj, true, 2, endPos, duration, easetype);
}

tween::TweenHandle MCAction::ScaleTo(GameObject* obj, Vector3 endScale, float duration,
                                     tween::Ease easetype) {
    return StartScale(obj, endScale, duration, easetype);
}

void MCAction::ScalePingPongTo(GameObject* obj, Vector3 endScale, float duration, tween::Ease easetype) {
    // Yoyo plays every second loop backwards, and the count of -1 repeats without end. The handle
    // is not passed on, so a caller ends the pulse with Stop, which also cancels the object's
    // other tweens.
    StartScale(obj, endScale, duration, easetype).SetLoops(-1, tween::LoopType::Yoyo);
}

void MCAction::RotateTo(GameObject* obj, Vector3 endAngle, float duration, tween::Ease easetype) {
    StartRotation(obj, endAngle, duration, easetype);
}

void MCAction::RotateLocalTo(GameObject* obj, Vector3 endAngle, float duration, tween::Ease easetype) {
    StartRotation(obj, endAngle, duration, easetype, true);
}

void MCAction::RotateToX(GameObject* obj, float x, float duration, tween::Ease easetype) {
    RotateAxis(obj, 0, x, duration, easetype);
}

void MCAction::RotateToY(GameObject* obj, float y, float duration, tween::Ease easetype) {
    RotateAxis(obj, 1, y, duration, easetype);
}

void MCAction::RotateToZ(GameObject* obj, float z, float duration, tween::Ease easetype) {
    RotateAxis(obj, 2, z, duration, easetype);
}

void MCAction::Color(GameObject* obj, engine::Color color, float duration, tween::Ease easetype) {
    if (obj == nullptr) {
        return;
    }
    // A UI graphic takes precedence; the return at the end of this branch leaves the material of
    // any renderer on the same object untouched.
    if (auto* graphic = obj->GetComponent<engine::Graphic>()) {
        Ref<engine::Graphic> target(graphic);
        Own(tween::Tween::To(
                [target] {
                    const engine::Graphic* g = target.get();
                    return g ? g->color() : engine::Color::white();
                },
                [target](engine::Color c) {
                    if (engine::Graphic* g = target.get()) {
                        g->set_color(c);
                    }
                },
                color, duration),
            obj, easetype);
        return;
    }
    auto* renderer = obj->GetComponent<engine::Renderer>();
    if (renderer == nullptr || renderer->material() == nullptr) {
        return;
    }
    Ref<engine::Renderer> target(renderer);
    Own(tween::Tween::To(
            [target] {
                engine::Renderer* r = target.get();
                // The material is fetched from the renderer at each step instead of being
                // captured, so the tween follows a material swapped in midway and copes with one
                // that has been removed.
                engine::Material* m = r ? r->material() : nullptr;
                return m ? m->color() : engine::Color::white();
            },
            [target](engine::Color c) {
                engine::Renderer* r = target.get();
                if (engine::Material* m = r ? r->material() : nullptr) {
                    m->set_color(c);
                }
            },
            color, duration),
        obj, easetype);
}

engine::Routine MCAction::MoveImageAlpha(engine::Image* pImg, float pAlpha, float pTime) {
    // This is a plain function, not a coroutine, so the Ref is made at the call itself. A
    // coroutine taking the raw pointer would carry it across its waits with no way to notice the
    // image's destruction.
    return FadeImage(Ref<engine::Image>(pImg), pAlpha, pTime);
}

engine::Routine MCAction::MoveCameraRectX(engine::Camera* pCamera, float pValue, float pTime) {
    return SlideCamera(Ref<engine::Camera>(pCamera), pValue, pTime);
}

void MCAction::MoveCameraRectXByPixels(engine::Camera* pCamera, float pPixels, float pTime, bool pMoveLeft) {
    if (pCamera == nullptr) {
        return;
    }
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // Both sizes are divisors in the formula below, height directly and width through the
    // reference width.
    if (width <= 0 || height <= 0) {
        engine::Debug::LogError("MCAction->MoveCameraRectXByPixels: the screen has no size");
        return;
    }
    // The divisor is the screen's width once its height is scaled to 768. On a 2048 by 1536 screen
    // it is 2048 * 768 / 1536 = 1024, so 256 pixels give 0.25, or -0.25 with pMoveLeft; a 1024 by
    // 768 screen gives the same.
    float value = pPixels / (static_cast<float>(width) * 768.0f / static_cast<float>(height));
    if (pMoveLeft) {
        value = -value;
    }
    // A static class has no component to run a coroutine on, so the main controller runs the
    // slide; without one the camera stays where it is.
    MirraMainController* main = MirraMainController::Instance();
    if (main == nullptr) {
        engine::Debug::LogError("MCAction->MoveCameraRectXByPixels: no main controller to run the slide");
        return;
    }
    main->StartCoroutine(MoveCameraRectX(pCamera, value, pTime));
}

engine::Routine MCAction::MoveSceneObject(GameObject* obj, Vector3 pos, Vector3 eulerAngles, float time,
                                          tween::Ease easeType, std::function<void()> onComplete) {
    return MoveAndTurn(Ref<GameObject>(obj), pos, eulerAngles, time, easeType, std::move(onComplete));
}

engine::Routine MCAction::MoveSceneObject(GameObject* obj, Transform* followTrans, float time,
                                          tween::Ease easeType, std::function<void()> onComplete) {
    if (followTrans == nullptr) {
        engine::Debug::LogError("MCAction->MoveSceneObject: no transform to follow");
        // The caller gets an empty routine, and onComplete is not called.
        return {};
    }
    // Position and angles are copied at this call, so later movement of followTrans does not shift
    // the target.
    return MoveSceneObject(obj, followTrans->position(), followTrans->eulerAngles(), time, easeType,
                           std::move(onComplete));
}

engine::Routine MCAction::MoveSceneObject(GameObject* obj, Vector3 pos, float time) {
    return MoveLocalAndWait(Ref<GameObject>(obj), pos, time);
}

} // namespace studio
