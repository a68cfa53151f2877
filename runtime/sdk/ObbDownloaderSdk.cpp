#include "runtime/sdk/ObbDownloaderSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

ObbDownloaderSdk& ObbDownloaderSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<ObbDownloaderSdk>();
    }
    static ObbDownloaderSdk fallback;
    return fallback;
}

} // namespace sdk
