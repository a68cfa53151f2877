#pragma once
// MCAction: the studio's one-shot animations of scene objects. Each tween starter starts one tween
// of the tweening library on the object (the tween's target, so Stop finds it) from the object's
// current value, on game time, and returns at once; it dies with the object. There is no queue of
// its own: callers order actions by waiting the same duration in a routine of theirs. The routines
// below animate by hand; the caller starts them on a component of its choice, except
// MoveCameraRectXByPixels, which starts its own on the main controller. A static class.

#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/TweenHandle.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace studio {

class MCAction {
public:
    // Cancels every tween of the object; no completion callback of a cancelled tween runs.
    static void Stop(engine::GameObject* obj);

    // World position along a curved path through the points.
    static void Move(engine::GameObject* obj, const std::vector<engine::Vector3>& paths, float duration,
                     tween::Ease easetype = tween::Ease::Linear);
    static void Move(engine::GameObject* obj, engine::Vector3 endPos, float duration,
                     tween::Ease easetype = tween::Ease::Linear);
    static void MoveX(engine::GameObject* obj, float endPos, float duration,
                      tween::Ease easetype = tween::Ease::Linear);
    static void MoveY(engine::GameObject* obj, float endPos, float duration,
                      tween::Ease easetype = tween::Ease::Linear);
    static void MoveZ(engine::GameObject* obj, float endPos, float duration,
                      tween::Ease easetype = tween::Ease::Linear);
    static void MoveLocal(engine::GameObject* obj, engine::Vector3 endPos, float duration,
                          tween::Ease easetype = tween::Ease::Linear);
    static void MoveLocalX(engine::GameObject* obj, float endPos, float duration,
                           tween::Ease easetype = tween::Ease::Linear);
    static void MoveLocalY(engine::GameObject* obj, float endPos, float duration,
                           tween::Ease easetype = tween::Ease::Linear);
    static void MoveLocalZ(engine::GameObject* obj, float endPos, float duration,
                           tween::Ease easetype = tween::Ease::Linear);
    // Local scale; the only starter that hands its tween back.
    static tween::TweenHandle ScaleTo(engine::GameObject* obj, engine::Vector3 endScale, float duration,
                                      tween::Ease easetype = tween::Ease::Linear);
    // Local scale to endScale and back, without end until cancelled.
    static void ScalePingPongTo(engine::GameObject* obj, engine::Vector3 endScale, float duration,
                                tween::Ease easetype = tween::Ease::Linear);
    // World rotation to the Euler angles (degrees), the short way round.
    static void RotateTo(engine::GameObject* obj, engine::Vector3 endAngle, float duration,
                         tween::Ease easetype = tween::Ease::Linear);
    // Local rotation to the Euler angles (degrees), the short way round.
    static void RotateLocalTo(engine::GameObject* obj, engine::Vector3 endAngle, float duration,
                              tween::Ease easetype = tween::Ease::Linear);
    static void RotateToX(engine::GameObject* obj, float x, float duration,
                          tween::Ease easetype = tween::Ease::Linear);
    static void RotateToY(engine::GameObject* obj, float y, float duration,
                          tween::Ease easetype = tween::Ease::Linear);
    static void RotateToZ(engine::GameObject* obj, float z, float duration,
                          tween::Ease easetype = tween::Ease::Linear);
    // The colour of the object's UI graphic, else of its renderer's material; nothing without either.
    static void Color(engine::GameObject* obj, engine::Color color, float duration,
                      tween::Ease easetype = tween::Ease::Linear);

    // Fades the image's alpha (clamped into [0, 1]) over pTime seconds of real time; a time of 0
    // sets it at the first step. Ends at once for a missing image or a negative time.
    static engine::Routine MoveImageAlpha(engine::Image* pImg, float pAlpha, float pTime);
    // Slides the camera's viewport x to pValue over pTime seconds of game time and leaves it there;
    // a time of 0 or less sets it at once.
    static engine::Routine MoveCameraRectX(engine::Camera* pCamera, float pValue, float pTime);
    // pPixels are measured on a reference screen 768 units high; the result is the target viewport x
    // (negated with pMoveLeft), not an offset. Runs on the main controller's instance.
    static void MoveCameraRectXByPixels(engine::Camera* pCamera, float pPixels, float pTime,
                                        bool pMoveLeft = false);
    // Tweens the world position and rotation, then calls onComplete after `time` seconds of game
    // time, even when the tweens were cancelled meanwhile.
    static engine::Routine MoveSceneObject(engine::GameObject* obj, engine::Vector3 pos,
                                           engine::Vector3 eulerAngles, float time,
                                           tween::Ease easeType = tween::Ease::Linear,
                                           std::function<void()> onComplete = {});
    // The same towards followTrans's world position and angles, read now.
    static engine::Routine MoveSceneObject(engine::GameObject* obj, engine::Transform* followTrans,
                                           float time, tween::Ease easeType = tween::Ease::Linear,
                                           std::function<void()> onComplete = {});
    // Moves the local position (linear) and waits `time` seconds of game time.
    static engine::Routine MoveSceneObject(engine::GameObject* obj, engine::Vector3 pos, float time);
};

} // namespace studio
