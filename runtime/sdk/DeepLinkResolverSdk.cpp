#include "runtime/sdk/DeepLinkResolverSdk.h"

#include "runtime/engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>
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
    // Checked before any change, so a throwing call leaves the previous listener in place and adds
    // nothing to the record.
    if (!available_) {
        throw std::runtime_error("deep-link plug-in class not found");
    }
    listener_ = std::move(listener);
    calls_.push_back("registerListener(" + objectName + ")");
}

std::string DeepLinkResolverSdk::DemoCoupon() {
    const char* setting = std::getenv(DemoCouponSetting);
    const std::string code = setting != nullptr ? setting : "";
    // The code goes into a link's JSON text and a URL as it stands.
    const bool plain =
        !code.empty() && code.size() <= 64 && std::all_of(code.begin(), code.end(), [](char c) {
            // Explicit ranges keep the test to ASCII whatever the locale.
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                   c == '_';
        });
    return plain ? code : std::string("SPRINGGIFT");
}

bool DeepLinkResolverSdk::Resolve(const std::string& deepLinkJson) {
    if (!listener_) {
        return false;
    }
    // The call runs on a copy, so a listener that registers another one while it runs does not
    // destroy the function being executed.
    Listener listener = listener_;
    listener(deepLinkJson);
    return true;
}

} // namespace sdk
