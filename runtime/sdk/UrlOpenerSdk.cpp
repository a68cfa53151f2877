/*
 * Picks the instance that records addresses: the current engine's service, or one process-wide
 * fallback.
 */
#include "runtime/sdk/UrlOpenerSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

UrlOpenerSdk& UrlOpenerSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<UrlOpenerSdk>();
    }
    static UrlOpenerSdk fallback;
    return fallback;
}

} // namespace sdk
