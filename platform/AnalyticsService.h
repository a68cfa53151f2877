#pragma once
// AnalyticsService: sends analytics events through the publisher SDK bridge to a mask of
// analytics targets. Without a bridge in this build an event is written to the engine log.
// One shared instance, owned by the main context.
#include "platform/PlatformServices.h"

namespace platform {

struct AnalyticsTargets {
    static constexpr std::int64_t ANALYTICS_TARGET_DELTA_DNA = 2;
};

class AnalyticsService : public IAnalyticsService {
public:
    void LogEvent(std::int64_t targets, const std::string& eventName,
                  const std::map<std::string, std::any>& parameters, bool timed) override;
    // The last event sent (for tools and tests).
    const std::string& LastEvent() const { return _lastEvent; }
    const std::map<std::string, std::any>& LastParameters() const { return _lastParameters; }

private:
    std::string _lastEvent;
    std::map<std::string, std::any> _lastParameters;
};

} // namespace platform
