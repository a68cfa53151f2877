#include "analytics/FirebaseLMKCampaignBridge.h"

#include "platform/EventMigrationUtil.h"
#include "platform/RemoteConfigManager.h"
#include "runtime/engine/core/Debug.h"

namespace analytics {

void FirebaseLMKCampaignBridge::Initialize(std::function<void(bool success)> onEnd) {
    platform::RemoteConfigManager::Instance()->Initialize(std::move(onEnd));
}

void FirebaseLMKCampaignBridge::RequestDecisionPoint(std::shared_ptr<BaseCampaign> campaign,
                                                     CampaignCallback onEnd) {
    const std::string key = campaign->DecisionPoint();
    platform::RemoteConfigManager::Instance()->RequestConfig(
        key,
        [campaign, onEnd = std::move(onEnd)](const platform::ConfigSingleResponsePtr& response) {
            if (response->Status() != platform::ResultStatus::Completed) {
                campaign->set_ErrorText(response->Message().empty() ? platform::ResultStatusName(response->Status())
                                                                    : response->Message());
            } else if (response->Data().empty()) {
                // The service holds nothing for the point: an answer without parameters.
                campaign->SetResponse(json::Tree::object());
            } else {
                auto parsed = json::ParseTree(response->Data());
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
        },
        DECISION_POINT_TIMEOUT);
}

void FirebaseLMKCampaignBridge::RecordEvent(const CampaignEvent& event,
                                            const std::function<void(const char* error)>& onEnd) {
    if (event.name.empty()) {
        engine::Debug::LogWarning("FirebaseLMKCampaignBridge->RecordEvent: an event without a name is not recorded");
        return;
    }
    platform::EventMigrationUtil::RecordEvent(event.name, &event.parameters);
    if (onEnd) {
        onEnd(nullptr);
    }
}

} // namespace analytics
