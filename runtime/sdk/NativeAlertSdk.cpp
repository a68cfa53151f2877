/*
 * Keeps alerts and their handlers in two parallel vectors, so one index names both. An alert is
 * open while its pressed value is empty; Press or Cancel fills it once, then calls the handler.
 */
#include "runtime/sdk/NativeAlertSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

NativeAlertSdk& NativeAlertSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<NativeAlertSdk>();
    }
    static NativeAlertSdk fallback;
    return fallback;
}

std::size_t NativeAlertSdk::Show(Alert alert, std::function<void(int)> onPressed) {
    alert.pressed.reset();
    alerts_.push_back(std::move(alert));
    handlers_.push_back(std::move(onPressed));
    const std::size_t index = alerts_.size() - 1;
    // An automatic answer runs the handler before Show returns, so the caller doesn't have the
    // index yet.
    if (autoAnswer_) {
        Press(index, *autoAnswer_);
    }
    return index;
}

bool NativeAlertSdk::Cancel(std::size_t index) {
    if (index >= alerts_.size() || alerts_[index].pressed) {
        return false;
    }
    alerts_[index].pressed = -1;
    std::function<void(int)> handler = std::move(handlers_[index]);
    handlers_[index] = nullptr;
    if (handler) {
        handler(-1);
    }
    return true;
}

bool NativeAlertSdk::Press(std::size_t index, int button) {
    if (index >= alerts_.size() || alerts_[index].pressed || (button != 0 && button != 1)) {
        return false;
    }
    alerts_[index].pressed = button;
    // The handler is moved out before it runs because it may open another alert, which can
    // reallocate handlers_.
    std::function<void(int)> handler = std::move(handlers_[index]);
    handlers_[index] = nullptr;
    if (handler) {
        handler(button);
    }
    return true;
}

} // namespace sdk
