#pragma once
// MirraFlurry: the studio's entry for analytics events. LogEventDeltaDNA echoes the event to the
// error log when the analytics debug log is on, sends it through the publisher analytics service
// when one is set (and the game does not run in the editor), otherwise records it for the campaign
// engine, and finally calls the registered event listener. State per engine world; main thread.

#include "platform/PlatformServices.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace analytics {

class MirraFlurry {
public:
    using Parameters = std::map<std::string, std::any>;
    using Listener = std::function<void(const std::string& eventName, const Parameters& parameters)>;

    struct RecordedEvent {
        std::string name;
        Parameters parameters;
    };

    static void LogEventDeltaDNA(const std::string& eventName, const Parameters& parameters);

    static void set_AnalyticsService(std::shared_ptr<platform::IAnalyticsService> service);
    static void set_DebugLog(bool on);
    static void set_EventListener(Listener listener);
    // Events that no analytics service took, oldest first (the campaign engine reads them).
    static const std::vector<RecordedEvent>& CampaignEvents();
};

} // namespace analytics
