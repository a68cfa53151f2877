#pragma once
// DressageUiTool: the small building and moving steps the dressage tournament's widgets share: a
// named child found or made, a text or button on it, an object from its template (or a bare one
// when no template is registered, so headless runs and tests see the same widget), and the slides
// and scales of the choice screen as tweens that die with their object. Stateless.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/TweenHandle.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace game {

class DressageUiTool {
public:
    // The child of that name under parent, made when missing.
    static engine::GameObject* Child(engine::Transform* parent, const std::string& name);
    // The Text (or Button) on that child, added when missing.
    static engine::Text* TextChild(engine::Transform* parent, const std::string& name);
    static engine::Button* ButtonChild(engine::Transform* parent, const std::string& name);
    // A copy of the template under parent, or a bare object of that name when none is registered.
    static engine::GameObject* FromTemplate(const std::string& path, engine::Transform* parent);
    // Moves the object's local y (or scales it) to the value; the tween runs on unscaled time and
    // ends with the object.
    static tween::TweenHandle LocalMoveY(engine::Ref<engine::Transform> target, float y, float seconds,
                                         tween::Ease ease);
    static tween::TweenHandle Scale(engine::Ref<engine::Transform> target, engine::Vector3 scale,
                                    float seconds, tween::Ease ease);
};

} // namespace game
