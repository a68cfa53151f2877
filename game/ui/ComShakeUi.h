#pragma once
// The shake of a UI object that draws the eye to it (a locked entry, a prize): a tween from 0 to 1
// over 1 s sets the object's local rotation about the view axis to `degrees` times the curve's
// value at each step, on game time or, with unscaledTime, on real frame time. Without a curve the
// object stays upright. The tween dies with the object.

#include <memory>

namespace engine {
class AnimationCurve;
class GameObject;
} // namespace engine

namespace game {

void ShakeUiObject(engine::GameObject* target, std::shared_ptr<const engine::AnimationCurve> curve, float degrees,
                   bool unscaledTime = false);

} // namespace game
