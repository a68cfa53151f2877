#pragma once
// UiTween: the few tweens the game's screens move their parts with: a slide along local x, a move
// to a local position, a uniform scale and a fade of a canvas group. Each tween targets the object it
// moves (Tween::Kill on that object stops it) and writes nothing once the object is gone. A static
// helper; the tweens belong to the tween manager.

#include "runtime/engine/math/Vector3.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine

namespace game {

class UiTween {
public:
    // Each answers an empty handle for a missing target.
    static tween::TweenHandle MoveLocalX(engine::Transform* t, float x, float seconds,
                                         tween::Ease ease = tween::Ease::Unset);
    static tween::TweenHandle MoveLocal(engine::Transform* t, const engine::Vector3& to, float seconds,
                                        tween::Ease ease = tween::Ease::Unset);
    static tween::TweenHandle ScaleTo(engine::Transform* t, float scale, float seconds,
                                      tween::Ease ease = tween::Ease::Unset);
    static tween::TweenHandle Fade(engine::CanvasGroup* group, float alpha, float seconds,
                                   tween::Ease ease = tween::Ease::Unset);
};

} // namespace game
