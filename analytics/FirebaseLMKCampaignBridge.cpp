/*
 * Carries the campaign manager's calls to the platform's remote configuration and app analytics,
 * and turns a remote text answer into a campaign response or an error text. It keeps no state of
 * its own.
 */
#include "analytics/FirebaseLMKCampaignBridge.h"

#include "analytics/ICampaignPlatform.h"
#include "runtime/base/Provided.h"
#include "runtime/engine/core/Debug.h"

namespace analytics {

namespace {

// Looked up on each call, so a platform provided later is found; null when there is none.
ICampaignPlatform* Platform() {
    return base::Provided<ICampaignPlatform>::Get();
}

} // namespace

void FirebaseLMKCampaignBridge::Initialize(std::function<void(bool success)> onEnd) {
    ICampaignPlatform* platform = Platform();
    if (platform == nullptr) {
        engine::Debug::LogWarning("FirebaseLMKCampaignBridge->Initialize: no remote configuration");
        if (onEnd) {
            onEnd(false);
        }
        return;
    }
    platform->InitializeRemoteConfig(std::move(onEnd));
}

// The campaign must not be null, since its name is read at once. Without a platform the callback
// runs before this method returns.
void FirebaseLMKCampaignBridge::RequestDecisionPoint(std::shared_ptr<BaseCampaign> campaign,
                                                     CampaignCallback onEnd) {
    const std::string key = campaign->DecisionPoint();
    ICampaignPlatform* platform = Platform();
    if (platform == nullptr) {
        campaign->set_ErrorText("no remote configuration");
        if (onEnd) {
            onEnd(campaign);
        }
        return;
    }
    platform->RequestRemoteConfig(
        key, DECISION_POINT_TIMEOUT,
        [campaign, onEnd = std::move(onEnd)](const ICampaignPlatform::RemoteAnswer& answer) {
            if (!answer.completed) {
                campaign->set_ErrorText(answer.error);
            } else if (answer.data.empty()) {
                // The service holds nothing for the point: an answer without parameters.
                campaign->SetResponse(json::Tree::object());
            } else {
                auto parsed = json::ParseTree(answer.data);
                // Valid JSON is not enough: an array such as [1] parses but ends as an error text,
                // without a response.
                if (parsed.ok() && parsed.value().is_object()) {
                    campaign->SetResponse(parsed.value());
                } else {
                    engine::Debug::LogWarning("FirebaseLMKCampaignBridge->RequestDecisionPoint: [" +
                                              campaign->DecisionPoint() + "] answer is not a JSON object");
                    campaign->set_ErrorText("unreadable answer");
                }
            }
            if (onEnd) {
                onEnd(campaign);
            }
        });
}

void FirebaseLMKCampaignBridge::RecordEvent(const CampaignEvent& event,
                                            const std::function<void(const char* error)>& onEnd) {
    if (event.name.empty()) {
        engine::Debug::LogWarning("FirebaseLMKCampaignBridge->RecordEvent: an event without a name is not recorded");
        return;
    }
    if (ICampaignPlatform* platform = Platform()) {
        platform->RecordAppAnalyticsEvent(event.name, event.parameters);
    }
    // The callback gets null with or without a platform, so null does not confirm delivery.
    if (onEnd) {
        onEnd(nullptr);
    }
}

} // namespace analytics
