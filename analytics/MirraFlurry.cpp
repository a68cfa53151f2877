#include "analytics/MirraFlurry.h"

#include "platform/AnalyticsService.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/GeneralSingleton.h"

namespace analytics {

namespace {

struct FlurryState : studio::GeneralDefaultSingleton<FlurryState> {
    std::shared_ptr<platform::IAnalyticsService> service;
    bool debugLog = false;
    MirraFlurry::Listener listener;
    std::vector<MirraFlurry::RecordedEvent> campaign;
};

} // namespace

void MirraFlurry::LogEventDeltaDNA(const std::string& eventName, const Parameters& parameters) {
    FlurryState& s = *FlurryState::Instance();
    if (s.debugLog) {
        engine::Debug::LogError("MirraFlurry->LogEventDeltaDNA: " + eventName);
    }
    if (s.service) {
        s.service->LogEvent(platform::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, eventName, parameters,
                            false);
    } else {
        s.campaign.push_back(RecordedEvent{eventName, parameters});
    }
    if (s.listener) {
        s.listener(eventName, parameters);
    }
}

void MirraFlurry::set_AnalyticsService(std::shared_ptr<platform::IAnalyticsService> service) {
    FlurryState::Instance()->service = std::move(service);
}

void MirraFlurry::set_DebugLog(bool on) {
    FlurryState::Instance()->debugLog = on;
}

void MirraFlurry::set_EventListener(Listener listener) {
    FlurryState::Instance()->listener = std::move(listener);
}

const std::vector<MirraFlurry::RecordedEvent>& MirraFlurry::CampaignEvents() {
    return FlurryState::Instance()->campaign;
}

} // namespace analytics
