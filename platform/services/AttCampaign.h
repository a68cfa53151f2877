#pragma once
// AttCampaign: the campaign request of the tracking-consent A/B test at the decision point
// "firstLaunch"; its answer's "gldVersion" text is the test group. Shared between the requester and
// the campaign engine's callback.

#include "analytics/BaseCampaign.h"

#include <string>

namespace platform {

class AttCampaign : public analytics::BaseCampaign {
public:
    static constexpr const char* DECISION_POINT = "firstLaunch";
    static constexpr const char* PARAM_TEST_NAME_KEY = "testName";
    static constexpr const char* PARAM_TEST_NAME_VALUE = "aTTpopUPOptInIOS";
    static constexpr const char* PARAM_GLD_VERSION_KEY = "gldVersion";
    // Longer texts are not a group name.
    static constexpr std::size_t kMaxGroupLength = 64;

    AttCampaign()
        : BaseCampaign(DECISION_POINT,
                       json::Tree{{PARAM_TEST_NAME_KEY, PARAM_TEST_NAME_VALUE}, {"lmExclude", false}}, "engagement") {}

    std::string ResponseTestGroup;

    void OnResponseReceived(const json::Tree& parameters) override {
        BaseCampaign::OnResponseReceived(parameters);
        if (!parameters.is_object() || parameters.empty()) {
            return;
        }
        auto it = parameters.find(PARAM_GLD_VERSION_KEY);
        if (it != parameters.end() && it->is_string() && it->get_ref<const std::string&>().size() <= kMaxGroupLength) {
            ResponseTestGroup = it->get<std::string>();
        }
    }
};

} // namespace platform
