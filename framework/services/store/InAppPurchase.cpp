/*
 * Looks purchase events up by name in a list kept by the current engine. A lookup of an unknown
 * name adds it, so NameToEvent also changes what Events returns.
 */
#include "framework/services/store/InAppPurchase.h"

#include "runtime/engine/core/Engine.h"

namespace fw {

namespace {

struct InAppPurchaseRegistry {
    InAppPurchaseRegistry() { events.push_back(std::make_unique<InAppPurchase>("NoAds")); }
    // Held by pointer, so that references handed out earlier stay valid when the vector grows.
    std::vector<std::unique_ptr<InAppPurchase>> events;
};

InAppPurchaseRegistry& Registry() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<InAppPurchaseRegistry>();
    }
    // Serves calls made while no engine is current.
    static InAppPurchaseRegistry fallback;
    return fallback;
}

} // namespace

const InAppPurchase& InAppPurchase::NameToEvent(const std::string& name) {
    auto& events = Registry().events;
    for (const auto& event : events) {
        if (event->Name() == name) {
            return *event;
        }
    }
    events.push_back(std::make_unique<InAppPurchase>(name));
    return *events.back();
}

std::vector<const InAppPurchase*> InAppPurchase::Events() {
    std::vector<const InAppPurchase*> all;
    for (const auto& event : Registry().events) {
        all.push_back(event.get());
    }
    return all;
}

} // namespace fw
