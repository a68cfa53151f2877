#include "runtime/sdk/PushStatusSdk.h"

#include "runtime/engine/core/Engine.h"

#include <stdexcept>

namespace sdk {

PushStatusSdk& PushStatusSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<PushStatusSdk>();
    }
    static PushStatusSdk fallback;
    return fallback;
}

bool PushStatusSdk::isNotificationEnabled() {
    ++queries_;
    if (!reachable_) {
        throw std::runtime_error("push plug-in class not found");
    }
    return enabled_;
}

} // namespace sdk
