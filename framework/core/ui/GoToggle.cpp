#include "framework/core/ui/GoToggle.h"

namespace fw {

void GoToggle::set_IsOn(bool on) {
    isOn = on;
    if (engine::GameObject* s = selected.get()) {
        s->SetActive(on);
    }
    if (engine::GameObject* u = unSelected.get()) {
        u->SetActive(!on);
    }
}

void GoToggle::OnClick() {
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
    if (index < 0 || index >= static_cast<int>(views.size())) {
        return;
    }
    ToggleView(views[static_cast<std::size_t>(index)].get());
}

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
