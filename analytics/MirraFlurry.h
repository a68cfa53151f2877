#pragma once
// MirraFlurry: the studio's entry for analytics events. LogEventDeltaDNA first lets the cloud-save
// bridge add its parameters, echoes the event in one line to the error log when the analytics debug
// log is on (ids, keys and tokens shown only by a short prefix), then sends it through the
// publisher analytics service when one is set (the SDK reports it back to the campaign engine) or,
// without one, records it with the campaign engine itself, never both; finally it calls the
// registered event listener and raises OnSendEventAction. State per engine world; main thread.

#include "framework/services/platform/PlatformServices.h"
#include "runtime/base/Event.h"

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
    // An event whose only parameter is the pair.
    static void LogEvent(const std::string& eventName, const std::string& parameterName, std::any value);

    static void set_AnalyticsService(std::shared_ptr<fw::IAnalyticsService> service);
    static void set_DebugLog(bool on);
    static void set_EventListener(Listener listener);
    // Raised after every event is sent, with the parameters as sent.
    static base::Event<const std::string&, const Parameters&>& OnSendEventAction();
    // The newest events handed to the campaign engine for want of a service, oldest first.
    static const std::vector<RecordedEvent>& CampaignEvents();

    // The one-line echo of an event: its name and its parameters in key order, with the values of
    // id, key and token parameters cut to a short prefix.
    static std::string EchoText(const std::string& eventName, const Parameters& parameters);
};

} // namespace analytics
