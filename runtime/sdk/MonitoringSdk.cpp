#include "runtime/sdk/MonitoringSdk.h"

#include "runtime/engine/core/Engine.h"

#include <stdexcept>

namespace sdk {

MonitoringSdk& MonitoringSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<MonitoringSdk>();
    }
    static MonitoringSdk fallback;
    return fallback;
}

void MonitoringSdk::StartSDK(bool enableIntegrationTesting) {
    if (!nextError_.empty()) {
        std::string error = std::move(nextError_);
        nextError_.clear();
        throw std::runtime_error(error);
    }
    started_ = true;
    integrationTesting_ = enableIntegrationTesting;
}

} // namespace sdk
