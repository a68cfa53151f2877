/*
 * Stores what the game configures and journals each request in call order, while the raise methods
 * play the service's side through the stored callbacks. Showing a wall only records the request,
 * so no callback runs until a test or tool raises one. State lives in the current engine's
 * service, or in a process-wide fallback without an engine.
 */
#include "runtime/sdk/SurveyPanelSdk.h"

#include "runtime/engine/core/Engine.h"

namespace sdk {

SurveyPanelSdk& SurveyPanelSdk::Current() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<SurveyPanelSdk>();
    }
    static SurveyPanelSdk fallback;
    return fallback;
}

void SurveyPanelSdk::Configure(const std::string& apiToken) {
    apiToken_ = apiToken;
    calls_.push_back("Configure");
}

void SurveyPanelSdk::SetDebugMode(bool on) {
    debugMode_ = on;
    calls_.push_back(on ? "SetDebugMode(true)" : "SetDebugMode(false)");
}

void SurveyPanelSdk::SetUniqueUserIdentifier(const std::string& userIdentifier) {
    userIdentifier_ = userIdentifier;
    calls_.push_back("SetUniqueUserIdentifier");
}

void SurveyPanelSdk::SetCallbacks(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    calls_.push_back("SetCallbacks");
}

void SurveyPanelSdk::ShowSurveyWall(const std::string& placementIdentifier) {
    calls_.push_back("ShowSurveyWall(" + placementIdentifier + ")");
}

// Each raise calls a copy, so a callback may replace the callbacks while it runs.
void SurveyPanelSdk::RaisePlacementReady(const SurveyPlacement& placement) {
    if (auto callback = callbacks_.placementReady) {
        callback(placement);
    }
}

void SurveyPanelSdk::RaisePlacementExpired(const std::string& placementIdentifier) {
    if (auto callback = callbacks_.placementExpired) {
        callback(placementIdentifier);
    }
}

void SurveyPanelSdk::RaiseSurveyWallOpened(const SurveyPlacement& placement) {
    if (auto callback = callbacks_.surveyWallOpened) {
        callback(placement);
    }
}

void SurveyPanelSdk::RaiseRewardCollection(const std::vector<SurveyReward>& rewards) {
    if (auto callback = callbacks_.rewardCollectionReceived) {
        callback(rewards);
    }
}

void SurveyPanelSdk::RaiseSurveyWallDismissed(const SurveyPlacement& placement) {
    if (auto callback = callbacks_.surveyWallDismissed) {
        callback(placement);
    }
}

} // namespace sdk

namespace sdk {

void SurveyPanelSdk::RaiseRewardReceived(const SurveyReward& reward) {
    if (auto callback = callbacks_.rewardReceived) {
        callback(reward);
    }
}

// Two rewards of 5 and 10 give five raises: opened, received 5, received 10, one collection
// holding both, dismissed. The same reward thus reaches the game twice, singly and in the
// collection. Each raise reads the callbacks anew, so a replacement made in one callback serves
// the next raise.
void SurveyPanelSdk::PlaySurveyWall(const SurveyPlacement& placement, const std::vector<SurveyReward>& rewards) {
    RaiseSurveyWallOpened(placement);
    for (const SurveyReward& reward : rewards) {
        RaiseRewardReceived(reward);
    }
    // A visit without rewards raises only opened and dismissed, never an empty collection.
    if (!rewards.empty()) {
        RaiseRewardCollection(rewards);
    }
    RaiseSurveyWallDismissed(placement);
}

} // namespace sdk
