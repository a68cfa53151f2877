#include "framework/services/BackButtonService.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/input/Input.h"

#include <algorithm>

namespace fw {

void BackButtonService::AddListener(IBackButtonListener* listener) {
    if (listener != nullptr) {
        _listeners.push_back(listener);
    }
}

void BackButtonService::RemoveListener(IBackButtonListener* listener) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), listener), _listeners.end());
}

void BackButtonService::DefaultBackButtonAction() {
    engine::Application::Quit();
}

bool BackButtonService::HandleBackPress() {
    if (!backHandlingEnabled) {
        return false;
    }
    const auto snapshot = _listeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (*it != nullptr && (*it)->HandleBackButtonPress()) {
            return true;
        }
    }
    return false;
}

void BackButtonService::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        HandleBackPress();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::BackButtonService)
