#pragma once
// FirebaseLMKCampaignBridge: the campaign engine's road to the remote configuration and the
// app-analytics target. Initialisation waits for the remote configuration; a decision point is the
// remote value under its name (a JSON answer {"parameters", "engagementName", "variantName"}) asked
// with a time-out of 4 seconds; a recorded event goes to the app-analytics target. Owned by the
// campaign manager; main thread only.

#include "analytics/BaseCampaign.h"
#include "analytics/IEventPreprocessor.h"

#include <functional>
#include <memory>

namespace analytics {

class FirebaseLMKCampaignBridge {
public:
    static constexpr float DECISION_POINT_TIMEOUT = 4.0f;
    using CampaignCallback = std::function<void(std::shared_ptr<BaseCampaign> campaign)>;

    void Initialize(std::function<void(bool success)> onEnd);
    // The callback gets the campaign: with its response when the answer was Completed and readable,
    // else with the answer's message as its error text.
    void RequestDecisionPoint(std::shared_ptr<BaseCampaign> campaign, CampaignCallback onEnd);
    // An event without a name is refused with a warning (the callback is not called); any other is
    // sent and the callback gets null.
    void RecordEvent(const CampaignEvent& event, const std::function<void(const char* error)>& onEnd);
};

} // namespace analytics
