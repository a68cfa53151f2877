#include "analytics/CampaignManager.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/sdk/NativeSdk.h"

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

void CampaignManager::RegisterEventBeforeGeoPreprocessor(std::shared_ptr<IEventPreprocessor> preprocessor) {
    if (!preprocessor) {
        return;
    }
    sdk::NativeSdk::Current().Call("CampaignManager", "RegisterEventBeforeGeoPreprocessor", preprocessor->TypeName());
    _beforeGeoPreprocessors.push_back(std::move(preprocessor));
}

void CampaignManager::RegisterEventPreprocessor(std::shared_ptr<IEventPreprocessor> preprocessor) {
    if (!preprocessor) {
        return;
    }
    sdk::NativeSdk::Current().Call("CampaignManager", "RegisterEventPreprocessor", preprocessor->TypeName());
    _preprocessors.push_back(std::move(preprocessor));
}

void CampaignManager::PreInitialize() {
    sdk::NativeSdk::Current().Call("CampaignManager", "PreInitialize");
}

void CampaignManager::FetchGeo() {
    sdk::NativeSdk::Current().Call("CampaignManager", "FetchGeo");
}

void CampaignManager::Initialize(const std::function<void(bool success)>& onEnd) {
    sdk::NativeSdk::Current().Call("CampaignManager", "Initialize");
    _initialized = sdk::NativeSdk::Current().Answer("CampaignManager.Initialize", false);
    if (onEnd) {
        onEnd(_initialized);
    }
}

} // namespace analytics
