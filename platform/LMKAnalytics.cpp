#include "platform/LMKAnalytics.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include <vector>

namespace platform {

namespace {

std::any ToAny(const json::Tree& value) {
    switch (value.type()) {
    case json::Tree::value_t::string:
        return value.get<std::string>();
    case json::Tree::value_t::boolean:
        return value.get<bool>();
    case json::Tree::value_t::number_integer:
    case json::Tree::value_t::number_unsigned:
        return value.get<long long>();
    case json::Tree::value_t::number_float:
        return value.get<double>();
    case json::Tree::value_t::array: {
        std::vector<std::any> items;
        for (const auto& item : value) {
            items.push_back(ToAny(item));
        }
        return items;
    }
    case json::Tree::value_t::object: {
        std::map<std::string, std::any> members;
        for (const auto& [key, member] : value.items()) {
            members[key] = ToAny(member);
        }
        return members;
    }
    default:
        return {};
    }
}

} // namespace

std::string LMKAnalytics::GetStringValue(const std::string& key) {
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

base::Event<const std::string&, const LMKAnalytics::Parameters&>& LMKAnalytics::OnDDNALogEvent() {
    return sdk::PublisherAnalyticsSdk::Current().EventLogged();
}

std::optional<LMKAnalytics::Parameters> LMKAnalytics::GetAdditionalParams() {
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    if (!sdk.IsAnalyticsAvailable() || sdk.AdditionalParams().empty()) {
        return std::nullopt;
    }
    auto parsed = json::ParseTree(sdk.AdditionalParams());
    if (!parsed.ok() || !parsed.value().is_object()) {
        engine::Debug::LogWarning("LMKAnalytics::GetAdditionalParams: not a JSON object; ignored");
        return std::nullopt;
    }
    Parameters parameters;
    for (const auto& [key, value] : parsed.value().items()) {
        parameters[key] = ToAny(value);
    }
    return parameters;
}

void LMKAnalytics::GetGeoCodeWhenReady(std::function<void(const std::string& geo)> callback) {
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    if (!sdk.IsAnalyticsAvailable()) {
        // Without the SDK the request goes nowhere and is never answered.
        return;
    }
    sdk.RequestGeoCode(std::move(callback));
}

} // namespace platform
