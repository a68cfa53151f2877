#pragma once
// LMKAnalytics: the analytics facade of the publisher SDK bridge: the remote texts, whether the
// SDK's fetch has completed and the events it raises when a fetch ends or its value provider
// becomes ready; events logged to the SDK's targets, which the SDK reports back when they go to its
// event-analytics target; its extra event parameters and the player's geo code. Static; everything
// is answered by the SDK stand-in of the running engine's world (runtime/sdk). Without the SDK's
// analytics side an event is only written to the log, the extra parameters are none and a geo
// request is kept but never answered.

#include "runtime/base/Event.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

class LMKAnalytics {
public:
    using Parameters = std::map<std::string, std::any>;

    // The override value of the key, else the remote-configuration value of the key as text; ""
    // when the SDK has none. A failing SDK
    // call raises sdk::SdkError (callers that copy many keys catch it per key).
    static std::string GetStringValue(const std::string& key);
    // True once the SDK has completed its remote-configuration fetch successfully.
    static bool IsRemoteFetchComplete();
    // Raised with the success flag when a remote-configuration fetch ends.
    static base::Event<bool>& OnRemoteFetchCompletedEvent();
    // Raised with the readiness flag when the SDK's value provider reports it.
    static base::Event<bool>& OnRemoteValueProviderReadyEvent();

    // Whether the SDK's analytics side is there.
    static bool HasImplementation();
    // Logs the event to the target bits.
    static void LogEvent(std::int64_t targets, const std::string& eventName, const Parameters& parameters,
                         bool timed = false, bool internal = false);
    // Ends a timed event; without the analytics side only logged.
    static void EndLogEvent(const std::string& eventName, const Parameters& parameters);
    // Sets the player's user properties on the SDK's analytics side; without it only logged.
    static void SetUserProperties(const std::map<std::string, std::string>& properties);
    // Hands the event migration its user-property operation (SetUserProperties above); the bridge's
    // set-up does it, before any migrated event goes out.
    static void InstallUserPropertiesMethod();
    // Raised with each event the SDK reports as logged to its event-analytics target.
    static base::Event<const std::string&, const Parameters&>& OnDDNALogEvent();
    // The SDK's extra event parameters; none when its text is not a JSON object.
    static std::optional<Parameters> GetAdditionalParams();
    // Keeps the callback and asks the SDK; the callback hears the geo code when the SDK answers.
    // Without the analytics side the callback is kept and never called.
    static void GetGeoCodeWhenReady(std::function<void(const std::string& geo)> callback);
    // Values that win over the remote ones in GetStringValue; std::nullopt removes the override.
    static void SetOverrideConfig(std::optional<std::map<std::string, std::string>> overrides);

    // The receiver's side (AnalyticsDelegate): the SDK's fetch ended; the SDK answered the geo
    // code (the kept callback runs once).
    static void NotifyRemoteFetchCompleted(bool succeeded);
    static void NotifyGeoCode(const std::string& geo);
};

} // namespace platform
