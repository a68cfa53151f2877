/*
 * Switches scene objects on and off for two independent components. One keeps a flag and shows one
 * of two objects to match, flipping on each click and then raising an event. The other keeps at
 * most one view open by remembering the last one it activated.
 */
#include "framework/core/ui/GoToggle.h"

#include "framework/core/extensions/EventTriggerExtensions.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/EventTrigger.h"

namespace fw {

// Raises no event; only a click does. A missing object is skipped, but the flag still changes.
void GoToggle::set_IsOn(bool on) {
    isOn = on;
    if (engine::GameObject* s = selected.get()) {
        s->SetActive(on);
    }
    if (engine::GameObject* u = unSelected.get()) {
        u->SetActive(!on);
    }
}

void GoToggle::Awake() {
    // The hook holds the toggle weakly: the button or trigger may outlive it.
    engine::Ref<GoToggle> self(this);
    auto click = [self] {
        if (GoToggle* toggle = self.get()) {
            toggle->OnClick();
        }
    };
    // With both components present only the button is hooked, so one click flips the state once.
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick().AddListener(click);
    } else if (auto* trigger = gameObject()->GetComponent<engine::EventTrigger>()) {
        EventTriggerExtensions::AddTriggertListener(trigger, engine::EventTriggerType::PointerClick,
                                                    [click](engine::BaseEventData*) { click(); });
    }
}

void GoToggle::OnClick() {
    // Set before the event, so listeners read the new state.
    set_IsOn(!isOn);
    _toggleEvent.Raise(this);
}

void ViewToggle::Awake() {
    for (auto& view : views) {
        if (engine::GameObject* go = view.get()) {
            go->SetActive(false);
        }
    }
    _activeView = nullptr;
}

void ViewToggle::OpenView(int index) {
    // A bad index leaves the current view open, whereas an empty entry within range closes it.
    if (index < 0 || index >= static_cast<int>(views.size())) {
        return;
    }
    ToggleView(views[static_cast<std::size_t>(index)].get());
}

// Passing the view that is already open switches it off and on again, so it stays open; null just
// closes the current one.
void ViewToggle::ToggleView(engine::GameObject* view) {
    if (engine::GameObject* active = _activeView.get()) {
        active->SetActive(false);
    }
    _activeView = view;
    if (view != nullptr) {
        view->SetActive(true);
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::GoToggle)
HF_REGISTER_COMPONENT(fw::ViewToggle)
