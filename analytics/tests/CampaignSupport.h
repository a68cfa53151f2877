#pragma once
// Shared pieces of the campaign-engine tests: a preprocessor with a scripted answer that notes
// what it saw, and the start-up road of the campaign engine over the SDK stand-in.
#include "analytics/CampaignManager.h"
#include "analytics/IEventPreprocessor.h"
#include "analytics/MirraFlurry.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "platform/LMKConfigRequester.h"
#include "platform/RemoteConfigManager.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace analyticstest {

class ScriptedPreprocessor : public analytics::IEventPreprocessor {
public:
    explicit ScriptedPreprocessor(std::function<bool(const std::string&)> answer = nullptr)
        : answer_(std::move(answer)) {}
    std::string TypeName() const override { return "ScriptedPreprocessor"; }
    bool WillRecordEvent(analytics::CampaignEvent& event) override {
        seen.push_back(event.name);
        last = event;
        return answer_ ? answer_(event.name) : true;
    }
    std::vector<std::string> seen;
    analytics::CampaignEvent last;

private:
    std::function<bool(const std::string&)> answer_;
};

inline sdk::PublisherAnalyticsSdk& Sdk() {
    return sdk::PublisherAnalyticsSdk::Current();
}

// The start-up stages' calls: preprocessors and pre-initialisation, the requester, the geo fetch
// and initialisation. With the SDK the analytics sink sends through the publisher service.
inline analytics::CampaignManager& StartCampaign(bool withSdk, const std::shared_ptr<ScriptedPreprocessor>& observer) {
    Sdk().SetAnalyticsAvailable(withSdk);
    if (withSdk) {
        analytics::MirraFlurry::set_AnalyticsService(std::make_shared<fw::AnalyticsService>());
    }
    auto& manager = *analytics::CampaignManager::Instance();
    manager.PreInitialize();
    if (observer) {
        manager.RegisterEventPreprocessor(observer);
    }
    platform::RemoteConfigManager::Instance()->set_Requester(platform::LMKConfigRequester::Instance());
    return manager;
}

// The events the record bridge sent to the SDK's app-analytics target.
inline std::vector<std::string> AppAnalyticsEvents() {
    std::vector<std::string> names;
    for (const auto& e : Sdk().LoggedEvents()) {
        if (e.targets == 4) {
            names.push_back(e.name);
        }
    }
    return names;
}

} // namespace analyticstest
