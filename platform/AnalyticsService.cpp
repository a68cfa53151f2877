#include "platform/AnalyticsService.h"

#include "runtime/engine/core/Debug.h"

namespace platform {

void AnalyticsService::LogEvent(std::int64_t targets, const std::string& eventName,
                                const std::map<std::string, std::any>& parameters, bool timed) {
    _lastEvent = eventName;
    _lastParameters = parameters;
    engine::Debug::Log("AnalyticsService.LogEvent: " + eventName + " targets " + std::to_string(targets) +
                       (timed ? " (timed)" : ""));
}

} // namespace platform
