/*
 * Ties a button's click to the subclass's OnClick and paints label and icons from one reading of
 * IsOn.
 */
#include "framework/services/sound/ToggleButtonView.h"

#include "runtime/engine/ui/Button.h"

namespace fw {

ToggleButtonView::ToggleButtonView(const ToggleButtonView&) = default;

void ToggleButtonView::Init() {
    // Should Init run again, the flag prevents a second listener, which would flip the setting
    // twice per click.
    if (!hooked_) {
        if (auto* button = GetComponent<engine::Button>()) {
            hooked_ = true;
            button->onClick().AddListener([this] { OnClick(); });
        }
    }
    UpdateLabel();
}

void ToggleButtonView::UpdateLabel() {
    const bool on = IsOn();
    if (engine::Text* label = _label.get()) {
        label->set_text(on ? OnText() : OffText());
    }
    if (engine::Image* icon = _OnIcon.get()) {
        icon->set_enabled(on);
    }
    if (engine::Image* icon = _OffIcon.get()) {
        icon->set_enabled(!on);
    }
}

} // namespace fw
