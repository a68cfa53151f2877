#pragma once
// GameTapResearchRewardPlayer: grants the rewards of a dismissed survey wall to the game's goods.
// Rewards are mapped to the game's currencies through their placement's currency; rewards of other
// currencies are skipped. Class-wide operations only; main thread.

#include "runtime/sdk/SurveyPanelSdk.h"

#include <string>
#include <vector>

namespace game {

class GameTapResearchRewardPlayer {
public:
    // The game record's key of the granted transactions (a JSON array of ids, the newest kept).
    static constexpr const char* kGrantedKey = "TapResearchGrantedTransactions";

    // Adds up the amounts per game currency of the transactions not granted yet, grants them and
    // notes their ids in the game record in one commit, and sends the reward's analytics
    // transaction under the shop button "TapResearch"; nothing for no rewards, or none of a known
    // currency.
    static void OnReceiveRewardCollection(const std::vector<sdk::SurveyReward>& rewards);
    // Whether the game record notes the transaction as granted. The first read of a record that
    // keeps no list carries over the list the preferences kept.
    static bool IsGranted(const std::string& transactionIdentifier);
    // "Gem"/"gems" to "Gem", "Energy"/"energies" to "Energy", "Coin"/"coins" to "Coin" (exact);
    // anything else "".
    static std::string GetCurrencyName(const std::string& currencyName);
};

} // namespace game
