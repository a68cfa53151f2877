#include "runtime/sdk/DeepLinkResolverSdk.h"

#include "runtime/engine/core/Engine.h"

#include <stdexcept>

namespace sdk {

DeepLinkResolverSdk& DeepLinkResolverSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<DeepLinkResolverSdk>();
    }
    static DeepLinkResolverSdk fallback;
    return fallback;
}

void DeepLinkResolverSdk::registerDelegate() {
    if (!available_) {
        throw std::runtime_error("deep-link plug-in class not found");
    }
    calls_.push_back("registerDelegate");
}

void DeepLinkResolverSdk::registerListener(const std::string& objectName, Listener listener) {
    if (!available_) {
        throw std::runtime_error("deep-link plug-in class not found");
    }
    listener_ = std::move(listener);
    calls_.push_back("registerListener(" + objectName + ")");
}

bool DeepLinkResolverSdk::Resolve(const std::string& deepLinkJson) {
    if (!listener_) {
        return false;
    }
    Listener listener = listener_;
    listener(deepLinkJson);
    return true;
}

} // namespace sdk
