/*
 * Keeps the listeners as raw pointers in the order they were added and walks them backwards when
 * the back key is released. Update turns the key into OnBackKey, which picks one receiver, and
 * NotifyListeners does the walk, tolerating listeners that vanish or unregister while it runs.
 */
#include "framework/services/BackButtonService.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/input/Input.h"

#include <algorithm>

namespace fw {

void BackButtonService::AddListener(IBackButtonListener* listener) {
    if (listener == nullptr) {
        return;
    }
    Listener entry;
    entry.listener = listener;
    if (auto* object = dynamic_cast<engine::Object*>(listener)) {
        // The reference empties when the engine frees the object, so Live() can tell without
        // touching the raw pointer. The flag is needed because a listener that is no engine object
        // has an empty reference too.
        entry.object = engine::Ref<engine::Object>(object);
        entry.isEngineObject = true;
    }
    _listeners.push_back(entry);
}

// Removes one entry, the oldest. AddListener does not look for duplicates, so a listener added
// twice needs two removals.
void BackButtonService::RemoveListener(IBackButtonListener* listener) {
    auto it = std::find_if(_listeners.begin(), _listeners.end(),
                           [listener](const Listener& e) { return e.listener == listener; });
    if (it != _listeners.end()) {
        _listeners.erase(it);
    }
}

void BackButtonService::DefaultBackButtonAction() {
    Quit();
}

void BackButtonService::Quit() {
    engine::Application::Quit();
}

bool BackButtonService::NotifyListeners() {
    // A listener may add or remove listeners (a popup closing itself): walk a snapshot.
    const auto snapshot = _listeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        IBackButtonListener* listener = it->Live();
        if (listener == nullptr) {
            // Matching the address alone is not enough: a new listener may have been created at
            // the freed address, and its live entry must stay.
            auto gone = std::find_if(_listeners.begin(), _listeners.end(), [&](const Listener& e) {
                return e.listener == it->listener && e.Live() == nullptr;
            });
            if (gone != _listeners.end()) {
                _listeners.erase(gone);
            }
            continue;
        }
        // An earlier handler in this walk may have removed this listener, which the snapshot still
        // holds.
        const bool stillListening = std::any_of(_listeners.begin(), _listeners.end(),
                                                [&](const Listener& e) { return e.listener == listener; });
        if (!stillListening) {
            continue;
        }
        if (listener->HandleBackButtonPress()) {
            return true;
        }
    }
    return false;
}

void BackButtonService::OnBackKey() {
    if (lpxCoreServices && lpxCoreServices->OnBackPressed()) {
        return;
    }
    if (m_BackEnable) {
        NotifyListeners();
        return;
    }
    if (_onBackAction.HasListeners()) {
        _onBackAction.Invoke();
    }
}

void BackButtonService::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        OnBackKey();
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::BackButtonService)
