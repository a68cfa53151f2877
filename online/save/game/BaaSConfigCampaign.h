#pragma once
// BaaSConfigCampaign: the request for the cloud-save configuration of this player at the decision
// point "nakamaConfig". The answer's "nakamaFeatures" and "nakamaSignModes" texts become a
// configuration labelled with the engagement and variant. One per configuration load.

#include "analytics/BaseCampaign.h"
#include "online/save/module/BaaSSaveConfiguration.h"

#include <optional>
#include <string>
#include <vector>

namespace online {

class BaaSConfigCampaign : public analytics::BaseCampaign {
public:
    static constexpr const char* DECISION_POINT = "nakamaConfig";
    static constexpr const char* PARAM_KEY_NAKAMA_FEATURES = "nakamaFeatures";
    static constexpr const char* PARAM_KEY_NAKAMA_SIGN_MODES = "nakamaSignModes";
    static constexpr const char* PARAM_VALUE_SEPARATOR = ",";

    BaaSConfigCampaign() : analytics::BaseCampaign(DECISION_POINT, std::nullopt, "engagement") {}

    void OnResponseReceived(const json::Tree& parameters) override;
    void ParseResponseParameters(const json::Tree& parameters);
    // Absent for a missing parameter or one whose value is not text.
    template <class E> static std::optional<std::vector<E>> ParseEnumParameter(const json::Tree& parameters,
                                                                             const std::string& key);

    // Absent until an answer with parameters arrived.
    const std::optional<BaaSSaveConfiguration>& ResponseConfiguration() const { return _responseConfiguration; }

private:
    std::optional<BaaSSaveConfiguration> _responseConfiguration;
};

} // namespace online
