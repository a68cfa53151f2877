#pragma once
// GameTapResearchRewardPlayer: grants the rewards of a dismissed survey wall to the game's goods.
// Rewards are mapped to the game's currencies through their placement's currency; rewards of other
// currencies are skipped. Class-wide operations only; main thread.

#include "runtime/sdk/SurveyPanelSdk.h"

#include <string>
#include <vector>

namespace platform {

class GameTapResearchRewardPlayer {
public:
    // Adds up the amounts per game currency, saves them into the goods and sends the reward's
    // analytics transaction under the shop button "TapResearch"; nothing for no rewards, or none
    // of a known currency.
    static void OnReceiveRewardCollection(const std::vector<sdk::SurveyReward>& rewards);
    // "Gem"/"gems" to "Gem", "Energy"/"energies" to "Energy", "Coin"/"coins" to "Coin" (exact);
    // anything else "".
    static std::string GetCurrencyName(const std::string& currencyName);
};

} // namespace platform
