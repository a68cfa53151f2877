#pragma once
// BERequestPreparationData: the backend's start-up campaign, decision point "beStartup". Its answer
// carries "beCheatData", the access keys of the tester's backend-mode switch, which go to the mode
// popup and nowhere else (never logged). RequestStartup runs the request through the decision-point
// lock once the campaign engine is ready; the lock is released however the request ends. Shared
// between the requester and the campaign engine's callback.

#include "analytics/BaseCampaign.h"

namespace online {

class BERequestPreparationData : public analytics::BaseCampaign {
public:
    static constexpr const char* kDecisionPoint = "beStartup";
    // How long the start-up waits for the campaign engine to be ready, and for an answer.
    static constexpr float kWaitInitSeconds = 10.0f;
    static constexpr float kAnswerTimeoutSeconds = 8.0f;

    BERequestPreparationData() : analytics::BaseCampaign(kDecisionPoint) {}

    void OnResponseReceived(const json::Tree& parameters) override;
    // Reads "beCheatData" (a JSON text or an object) of the answer into the mode popup's keys;
    // without it sends "beTrack" with "beTrackInfo" = "no beCheatData".
    void ParseData();

    // Starts the start-up request on the backend's routine host (when the backend is enabled).
    static void RequestStartup();
};

} // namespace online
