#pragma once
// GameTapResearchControl: the game's side of the survey-panel service. Init configures the SDK (test
// or production token), hands it the install's survey user id and installs its callbacks. The
// control keeps the placements the SDK offers (one per currency), opens a placement's survey wall,
// and collects the rewards reported while a wall is open; when the wall is dismissed it hands them
// to OnRewardCollectAction (the game's reward player), empty when none came. A transaction is
// handed on once, also across starts. Collected rewards are stored as they arrive, with their
// transaction ids and their placement's currency, so that a game killed while the wall was open
// hands them over on its next start (HandOverPending). One instance per engine world (Instance());
// main thread only, where the SDK's callbacks also arrive.

#include "runtime/base/Event.h"
#include "runtime/sdk/SurveyPanelSdk.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class GameTapResearchControl : public studio::GeneralDefaultSingleton<GameTapResearchControl> {
public:
    using Placement = sdk::SurveyPlacement;
    using Reward = sdk::SurveyReward;
    using RewardCollectAction = std::function<void(const std::vector<Reward>& rewards)>;

    static constexpr const char* kUserIdKey = "TapResearchUserID";
    static constexpr const char* kTestDevicesKey = "GameTapResearchTest_TestDevices";
    static constexpr const char* kTestDeviceUserId = "ttzpfpcia_ysup";
    // The transactions already handed on (a JSON array of ids, the newest kept), so that a reward
    // the service reports again pays nothing. An older ";"-joined text is read once and rewritten.
    static constexpr const char* kGrantedTransactionsKey = "TapResearchGrantedTransactions";
    static constexpr std::size_t kGrantedTransactionsKept = 100;
    // The rewards collected while a wall is open and not yet handed over: a JSON array of
    // {"transaction", "currency", "placement", "amount", "placementCurrency"}.
    static constexpr const char* kPendingRewardsKey = "TapResearchPendingRewards";
    // A collection larger than this is not stored whole (a misbehaving SDK); the rest is dropped.
    static constexpr std::size_t kPendingRewardsKept = 100;

    // Receives the rewards collected while the wall was open, once per dismissal.
    RewardCollectAction OnRewardCollectAction;
    // Whether the game granted a transaction already. When set, the game keeps the granted ids
    // itself (in the commit of the grant) and the control keeps no list of its own.
    std::function<bool(const std::string& transactionIdentifier)> IsGrantedAction;
    // The transactions this install's preferences list as granted (the list kept before the game
    // kept its own); read once by the game to carry them over.
    static std::vector<std::string> GrantedTransactions();
    // The ids of a stored JSON list of transaction ids (empty ids left out); none when the text is
    // no JSON list.
    static std::optional<std::vector<std::string>> ReadIdList(const std::string& stored);
    // The set of placements changed.
    base::Event<> OnAvailableUpdateAction;
    base::Event<> OnSurveyWallOpenedAction;
    base::Event<> OnSurveyWallDismissedAction;
    // Set by the survey test tool: Init then uses the test token and the SDK's debug mode, in
    // development builds only (a store build always uses the player's token and id).
    bool IsTestMode = false;
    static bool TestModeAllowed();
    // The build's API tokens (HF_SURVEY_API_TOKEN, and HF_SURVEY_TEST_API_TOKEN in development
    // builds only); empty when the build has none. Tools and tests may set others.
    static const std::string& ApiToken();
    static const std::string& TestApiToken();
    static void SetApiTokens(std::string production, std::string test);
    // Back to what the build says.
    static void ResetApiTokens();
    std::string userID;

    // Also restores the rewards a killed game collected but did not hand over.
    void Init();
    // Hands restored rewards to OnRewardCollectAction (once it is set); nothing when none wait.
    void HandOverPending();
    // Opens the wall of a known placement whose wall is available, then forgets the placement (the
    // SDK offers it again when ready); anything else only logs.
    void Show(const std::string& placementIdentifier);
    // The first stored placement of that currency (exact match), or an empty placement.
    Placement GetPlacement(const std::string& currencyName) const;
    // The currency stored for the placement, or "".
    std::string GetCurrencyName(const std::string& placementIdentifier) const;
    // The test device's fixed id; else the stored id; else a new one, stored and saved at once.
    static std::string LoadUserID();

    const std::vector<Placement>& placements() const { return _placements; }

private:
    void OnPlacementReady(const Placement& placement);
    void OnPlacementExpired(const std::string& placementIdentifier);
    void OnSurveyWallOpened(const Placement& placement);
    void OnRewardCollectionReceived(const std::vector<Reward>& rewards);
    void OnRewardReceived(const Reward& reward);
    void OnSurveyWallDismissed(const Placement& placement);
    void Forget(const std::string& placementIdentifier);
    bool IsTransactionKnown(const std::string& transactionIdentifier) const;
    static void StoreGranted(const std::vector<std::string>& ids);
    static void NoteGranted(const std::vector<Reward>& rewards);
    void HandOver(std::vector<Reward> rewards);
    void StorePending() const;
    void RestorePending();

    // In the order they were first stored; a newer one of an identifier replaces it in place.
    std::vector<Placement> _placements;
    std::map<std::string, std::string> _currencyNames;
    std::vector<Reward> _collected;
};

} // namespace platform
