/*
 * Routes left clicks and submits through one shared check of active and interactable, so neither
 * path can raise onClick_ on a disabled button.
 */
#include "runtime/engine/ui/Button.h"

#include "runtime/engine/ui/EventData.h"

HF_REGISTER_COMPONENT(engine::Button)

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button() != PointerEventData::InputButton::Left) {
        return;
    }
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

} // namespace engine
