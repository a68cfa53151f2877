#include "runtime/sdk/RateUsSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

RateUsSdk& RateUsSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<RateUsSdk>();
    }
    static RateUsSdk fallback;
    return fallback;
}

} // namespace sdk
