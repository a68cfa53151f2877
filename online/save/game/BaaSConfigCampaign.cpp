/*
 * Turns the answer to the configuration request into a BaaSSaveConfiguration: the base class takes
 * the answer in, then its parameters are parsed and kept for ResponseConfiguration().
 */
#include "online/save/game/BaaSConfigCampaign.h"

#include "online/save/game/BaaSConfigUtil.h"

namespace online {

void BaaSConfigCampaign::OnResponseReceived(const json::Tree& parameters) {
    // Runs before the parse, which reads the base class's ResponseParameters() and not the
    // argument.
    analytics::BaseCampaign::OnResponseReceived(parameters);
    ParseResponseParameters(ResponseParameters());
}

template <class E>
std::optional<std::vector<E>> BaaSConfigCampaign::ParseEnumParameter(const json::Tree& parameters,
                                                                     const std::string& key) {
    auto it = parameters.find(key);
    if (it == parameters.end() || !it->is_string()) {
        return std::nullopt;
    }
    return BaaSConfigUtil::ParseEnumString<E>(it->template get<std::string>(), PARAM_VALUE_SEPARATOR);
}

void BaaSConfigCampaign::ParseResponseParameters(const json::Tree& parameters) {
    if (!parameters.is_object() || parameters.empty()) {
        return;
    }
    BaaSSaveConfiguration configuration;
    configuration.source = EngagementName() + "|" + VariantName();
    configuration.features = ParseEnumParameter<BaaSSaveFeature>(parameters, PARAM_KEY_NAKAMA_FEATURES);
    configuration.signModes = ParseEnumParameter<SignMode>(parameters, PARAM_KEY_NAKAMA_SIGN_MODES);
    // Kept even when both lists are absent; BaaSConfigPrefs::SaveConfiguration then returns false
    // and the caller falls back to the earlier record.
    _responseConfiguration = std::move(configuration);
}

} // namespace online
