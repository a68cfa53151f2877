/*
 * Drives three panels with one number, 0 for hidden and 1 for shown. Show and Hide both run Slide,
 * which jumps to its start value and then tweens, so either one begins at its own end of the range
 * wherever the panels were.
 */
#include "game/dress/FCDressupUIAnimation.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/tween/Tween.h"
#include "runtime/tween/TweenHandle.h"

#include <algorithm>
#include <memory>

HF_REGISTER_COMPONENT(game::FCDressupUIAnimation)

namespace game {

void FCDressupUIAnimation::Place(float t) {
    // At 0.25 the default top offset (0, 200) gives (0, 150). Clamping keeps a value outside the
    // range from pushing a panel past either end.
    const float k = std::clamp(t, 0.0f, 1.0f);
    // The shown position of each panel is (0, 0).
    if (top) {
        top->set_anchoredPosition(hide_top * (1.0f - k));
    }
    if (right) {
        right->set_anchoredPosition(hide_right * (1.0f - k));
    }
    if (leftBottom) {
        leftBottom->set_anchoredPosition(hide_leftBottom * (1.0f - k));
    }
}

void FCDressupUIAnimation::Slide(float from, float to, float duration) {
    engine::Ref<FCDressupUIAnimation> self(this);
    // Shared by getter and setter, which outlive this call.
    auto value = std::make_shared<float>(from);
    Place(from);
    tween::Tween::To([value] { return *value; },
                     [self, value](float v) {
                         *value = v;
                         if (FCDressupUIAnimation* animation = self.get()) {
                             animation->Place(v);
                         }
                     },
                     to, duration)
        .SetLink([self] { return self.IsAlive(); });
}

void FCDressupUIAnimation::Show(float duration) { Slide(0.0f, 1.0f, duration); }

void FCDressupUIAnimation::Hide(float duration) { Slide(1.0f, 0.0f, duration); }

void FCDressupUIAnimation::SetHide() {
    Place(0.0f);
    if (m_CloseButton) {
        m_CloseButton->SetActive(false);
    }
}

} // namespace game
