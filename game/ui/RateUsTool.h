#pragma once
// RateUsTool: when the game may ask the player to rate it. Both rules read the game record (found
// through the studio root); without one the answer is no. A static class.

namespace game {

class RateUsTool {
public:
    static constexpr int kMinLevel = 8;
    // Launches that must pass after the first check before the prompt may show.
    static constexpr int kLaunchesToWait = 6;

    // Player level 8 or more, the record's shouldShowRateUs clear, and more than 6 launches (the
    // studio's launch counter) since the first check; the first check stores the launch number
    // under the record key "RateusOpenKey" and answers false.
    static bool CanShowRateUs();
    // Player level 8 or more and the record's rateusEnabled.
    static bool LevelUpRateUsEnable();
};

} // namespace game
