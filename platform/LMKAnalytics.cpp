/*
 * Passes analytics and remote-configuration calls to the current SDK and keeps only two things
 * itself: an override map and one waiting geo callback. Text lookups try the overrides before the
 * SDK. Calls that send events or properties first test for the analytics side and write a log line
 * instead when it is missing. A geo request stores its callback and asks the SDK, whose answer
 * returns through NotifyGeoCode.
 */
#include "platform/LMKAnalytics.h"

#include "platform/EventMigrationUtil.h"
#include "platform/publishing/LMKImpl.h"
#include "platform/publishing/LMKJson.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include <utility>

namespace platform {

namespace {

struct AnalyticsState {
    // No map and an empty map act alike in GetStringValue: every key goes on to the SDK.
    std::optional<std::map<std::string, std::string>> overrides;
    // One slot only: a second request replaces a callback that has not been answered yet.
    std::function<void(const std::string&)> geoCallback;
};

AnalyticsState& Analytics() {
    return lmk::State<AnalyticsState>();
}

} // namespace

std::string LMKAnalytics::GetStringValue(const std::string& key) {
    if (const auto& overrides = Analytics().overrides) {
        if (auto it = overrides->find(key); it != overrides->end()) {
            // The key's presence decides, not its text, so an override of "" still hides the
            // remote value.
            return it->second;
        }
    }
    return sdk::PublisherAnalyticsSdk::Current().GetRemoteValue(key);
}

bool LMKAnalytics::IsRemoteFetchComplete() {
    return sdk::PublisherAnalyticsSdk::Current().IsRemoteFetchComplete();
}

base::Event<bool>& LMKAnalytics::OnRemoteFetchCompletedEvent() {
    return sdk::PublisherAnalyticsSdk::Current().RemoteFetchCompleted();
}

base::Event<bool>& LMKAnalytics::OnRemoteValueProviderReadyEvent() {
    return sdk::PublisherAnalyticsSdk::Current().RemoteValueProviderReady();
}

bool LMKAnalytics::HasImplementation() {
    return sdk::PublisherAnalyticsSdk::Current().IsAnalyticsAvailable();
}

void LMKAnalytics::LogEvent(std::int64_t targets, const std::string& eventName, const Parameters& parameters,
                            bool /*timed*/, bool /*internal*/) {
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    if (!sdk.IsAnalyticsAvailable()) {
        engine::Debug::Log("LMKAnalytics::LogEvent: no analytics implementation; " + eventName + " targets " +
                           std::to_string(targets));
        return;
    }
    sdk.LogEvent(targets, eventName, parameters);
}

void LMKAnalytics::EndLogEvent(const std::string& eventName, const Parameters& parameters) {
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    if (!sdk.IsAnalyticsAvailable()) {
        engine::Debug::Log("LMKAnalytics::EndLogEvent: no analytics implementation; " + eventName);
        return;
    }
    sdk.EndLogEvent(eventName, parameters);
}

void LMKAnalytics::SetUserProperties(const std::map<std::string, std::string>& properties) {
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    if (!sdk.IsAnalyticsAvailable()) {
        engine::Debug::Log("LMKAnalytics::SetUserProperties: no analytics implementation; " +
                           std::to_string(properties.size()) + " properties dropped");
        return;
    }
    sdk.SetUserProperties(properties);
}

void LMKAnalytics::InstallUserPropertiesMethod() {
    // The lambda captures nothing and SetUserProperties looks up the current SDK on each call, so
    // the installed method holds no SDK instance.
    EventMigrationUtil::set_SetUserPropertiesMethod(
        [](const EventMigrationUtil::Properties& properties) { SetUserProperties(properties); });
}

base::Event<const std::string&, const LMKAnalytics::Parameters&>& LMKAnalytics::OnDDNALogEvent() {
    return sdk::PublisherAnalyticsSdk::Current().EventLogged();
}

std::optional<LMKAnalytics::Parameters> LMKAnalytics::GetAdditionalParams() {
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    if (!sdk.IsAnalyticsAvailable() || sdk.AdditionalParams().empty()) {
        // Empty text counts as no parameters and gives no warning; only text that fails to parse
        // is warned about below.
        return std::nullopt;
    }
    auto parameters = LMKJson::DeserializeObject(sdk.AdditionalParams());
    if (!parameters) {
        engine::Debug::LogWarning("LMKAnalytics::GetAdditionalParams: not a JSON object; ignored");
    }
    return parameters;
}

void LMKAnalytics::GetGeoCodeWhenReady(std::function<void(const std::string& geo)> callback) {
    // Stored before the request goes out, so an SDK that answers inside RequestGeoCode already
    // finds the callback.
    Analytics().geoCallback = std::move(callback);
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    if (!sdk.IsAnalyticsAvailable()) {
        // Without the SDK the request goes nowhere and is never answered.
        return;
    }
    sdk.RequestGeoCode([](const std::string& geo) { NotifyGeoCode(geo); });
}

void LMKAnalytics::SetOverrideConfig(std::optional<std::map<std::string, std::string>> overrides) {
    Analytics().overrides = std::move(overrides);
}

void LMKAnalytics::NotifyRemoteFetchCompleted(bool succeeded) {
    // Raises the SDK's own event object, the same one that OnRemoteFetchCompletedEvent hands to
    // subscribers.
    OnRemoteFetchCompletedEvent().Invoke(succeeded);
}

void LMKAnalytics::NotifyGeoCode(const std::string& geo) {
    // The slot is emptied before the callback runs. A repeated answer therefore finds nothing to
    // call, and a callback that asks for the geo code again keeps its new request.
    if (auto callback = std::exchange(Analytics().geoCallback, nullptr)) {
        callback(geo);
    }
}

} // namespace platform
