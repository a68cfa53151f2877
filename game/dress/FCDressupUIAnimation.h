#pragma once
// FCDressupUIAnimation: slides the preparation scene's dress-up panels (top, right, lower left) in
// and out together. A component of the scene's interface.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

class FCDressupUIAnimation : public engine::MonoBehaviour {
    HF_COMPONENT(FCDressupUIAnimation, "game::FCDressupUIAnimation")
public:
    FCDressupUIAnimation() = default;
    FCDressupUIAnimation(const FCDressupUIAnimation&) = default;

    engine::Ref<engine::RectTransform> top;
    engine::Ref<engine::RectTransform> right;
    engine::Ref<engine::RectTransform> leftBottom;
    engine::Ref<engine::GameObject> m_CloseButton;
    engine::Vector2 hide_top{0.0f, 200.0f};
    engine::Vector2 hide_right{600.0f, 0.0f};
    engine::Vector2 hide_leftBottom{0.0f, -200.0f};

    void Show(float duration);
    void Hide(float duration);
    // All three hidden at once, the close button too (neither slide shows it again).
    void SetHide();
    // Places the panels at hidden + t x (shown - hidden), t clamped to 0..1.
    void Place(float t);

private:
    void Slide(float from, float to, float duration);
};

} // namespace game
