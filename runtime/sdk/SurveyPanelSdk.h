#pragma once
// SurveyPanelSdk: the stand-in of an outside survey-panel SDK, which offers paid surveys in
// placements (one per currency it pays out), shows a placement's survey wall and reports the
// rewards the player collected there. This build has no service: the configuration, the user
// identifier and every survey-wall request are recorded in order, and a test (or a tool) plays the
// service's side by raising its callbacks. The API token is kept, never journalled. One instance
// per engine world; main thread only.

#include <functional>
#include <string>
#include <vector>

namespace sdk {

struct SurveyPlacement {
    std::string placementIdentifier;
    std::string currencyName;
    // -1: the SDK is not ready for this placement.
    int placementCode = 0;
    bool isSurveyWallAvailable = false;
    int maxPayoutInCurrency = 0;
};

struct SurveyReward {
    std::string transactionIdentifier;
    std::string currencyName;
    std::string placementIdentifier;
    int rewardAmount = 0;
};

class SurveyPanelSdk {
public:
    struct Callbacks {
        std::function<void(const SurveyPlacement&)> surveyWallOpened;
        std::function<void(const SurveyPlacement&)> surveyWallDismissed;
        std::function<void(const std::vector<SurveyReward>&)> rewardCollectionReceived;
        std::function<void(const SurveyReward&)> rewardReceived;
        std::function<void(const std::string& placementIdentifier)> placementExpired;
        std::function<void(const SurveyPlacement&)> placementEventReady;
        std::function<void(const SurveyPlacement&)> placementReady;
    };

    // The SDK of the current engine's world, or one process-wide fallback without an engine.
    static SurveyPanelSdk& Current();

    void Configure(const std::string& apiToken);
    void SetDebugMode(bool on);
    void SetUniqueUserIdentifier(const std::string& userIdentifier);
    // Replaces every callback.
    void SetCallbacks(Callbacks callbacks);
    void ShowSurveyWall(const std::string& placementIdentifier);

    // --- What the game asked for ---
    // "Configure", "SetDebugMode(true)", "SetUniqueUserIdentifier", "SetCallbacks",
    // "ShowSurveyWall(<placement>)", in call order.
    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    const std::string& apiToken() const { return apiToken_; }
    bool debugMode() const { return debugMode_; }
    const std::string& userIdentifier() const { return userIdentifier_; }
    const Callbacks& callbacks() const { return callbacks_; }

    // --- The service's side (each does nothing without its callback) ---
    void RaisePlacementReady(const SurveyPlacement& placement);
    void RaisePlacementExpired(const std::string& placementIdentifier);
    void RaiseSurveyWallOpened(const SurveyPlacement& placement);
    void RaiseRewardCollection(const std::vector<SurveyReward>& rewards);
    void RaiseSurveyWallDismissed(const SurveyPlacement& placement);
    void RaiseRewardReceived(const SurveyReward& reward);
    // A whole visit of a placement's wall: opened, each reward, the collection, dismissed.
    void PlaySurveyWall(const SurveyPlacement& placement, const std::vector<SurveyReward>& rewards);

private:
    std::vector<std::string> calls_;
    std::string apiToken_;
    bool debugMode_ = false;
    std::string userIdentifier_;
    Callbacks callbacks_;
};

} // namespace sdk
