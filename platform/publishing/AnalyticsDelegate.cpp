/*
 * Each message name the receiver base looks up here is paired with a free function that reads the
 * message body and forwards to LMKAnalytics. Routes() hands out that fixed table. The handlers
 * keep no state of their own, and the two value-request messages end in the log.
 */
#include "platform/publishing/AnalyticsDelegate.h"
#include "platform/LMKAnalytics.h"
#include "platform/publishing/LMKJson.h"
#include "runtime/engine/core/Debug.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::AnalyticsDelegate)

namespace platform {

namespace {

void onRemoteFetchCompleted(const LMKMessage* body, const std::string&) {
    // A message without the flag counts as a failed fetch, so listeners still learn that it ended.
    LMKAnalytics::NotifyRemoteFetchCompleted(body->Bool("fetchSucceeded", false));
}

void onRemoteValueProviderReady(const LMKMessage* body, const std::string&) {
    LMKAnalytics::OnRemoteValueProviderReadyEvent().Invoke(body->Bool("ready", false));
}

void onRequestValueComplete(const LMKMessage*, const std::string& raw) {
    engine::Debug::Log("AnalyticsDelegate::onRequestValueComplete: " + raw);
}

void onRequestValueDictionaryComplete(const LMKMessage*, const std::string& raw) {
    engine::Debug::Log("AnalyticsDelegate::onRequestValueDictionaryComplete: " + raw);
}

void OnDDNALogEventCalled(const LMKMessage* body, const std::string&) {
    const std::string name = body->String("eventName");
    // Only a missing or empty name drops the event; missing or unusable parameters do not.
    if (name.empty()) {
        engine::Debug::LogWarning("AnalyticsDelegate::OnDDNALogEventCalled: no event name; dropped");
        return;
    }
    LMKAnalytics::Parameters parameters;
    if (body->Has("eventParams")) {
        // The SDK sends the parameters as an object or as a JSON text of one.
        const auto& field = body->Tree().at("eventParams");
        // Both forms go through one parser: a text field is used as it is, an object is dumped to
        // text first.
        auto parsed =
            LMKJson::DeserializeObject(field.is_string() ? field.get<std::string>() : json::Dump(field));
        if (parsed) {
            parameters = std::move(*parsed);
        } else {
            engine::Debug::LogWarning(
                "AnalyticsDelegate::OnDDNALogEventCalled: eventParams is not an object; none used");
        }
    }
    // With no usable eventParams the event still goes out, carrying an empty parameter set.
    LMKAnalytics::OnDDNALogEvent().Invoke(name, parameters);
}

void OnGotGeoCode(const LMKMessage* body, const std::string&) {
    LMKAnalytics::NotifyGeoCode(body->String("geo"));
}

// The flag is true for exactly the handlers that dereference body; keep the two in step when
// adding a route.
const LMKReceiver::Route kAnalyticsDelegateRoutes[] = {
    {"onRemoteFetchCompleted", true, &onRemoteFetchCompleted},
    {"onRemoteValueProviderReady", true, &onRemoteValueProviderReady},
    {"onRequestValueComplete", false, &onRequestValueComplete},
    {"onRequestValueDictionaryComplete", false, &onRequestValueDictionaryComplete},
    {"OnDDNALogEventCalled", true, &OnDDNALogEventCalled},
    {"OnGotGeoCode", true, &OnGotGeoCode},
};

} // namespace

std::span<const LMKReceiver::Route> AnalyticsDelegate::Routes() const {
    return kAnalyticsDelegateRoutes;
}

} // namespace platform
