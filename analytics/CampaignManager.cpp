#include "analytics/CampaignManager.h"

#include "runtime/engine/core/Debug.h"

namespace analytics {

bool CampaignManager::RequestDecisionPoint(std::shared_ptr<BaseCampaign> campaign, const Callback& callback,
                                           bool legacy) {
    if (campaign == nullptr) {
        engine::Debug::LogWarning("CampaignManager->RequestDecisionPoint: no campaign");
        if (callback) {
            callback(nullptr);
        }
        return false;
    }
    _requests.push_back({campaign->DecisionPoint(), campaign->Parameters().value_or(json::Tree()), legacy});
    engine::Debug::Log("CampaignManager->RequestDecisionPoint: no campaign engine; [" +
                       campaign->DecisionPoint() + "] is not sent");
    if (callback) {
        callback(campaign);
    }
    return false;
}

} // namespace analytics
