/*
 * Fills one level-up record and launches it. The level passed in is set before the base
 * parameters, which leave existing keys alone, so the event carries that level even if the
 * record's differs.
 */
#include "game/core/analytics/GameDDNALevelUpData.h"

#include "game/core/analytics/GameDDNAKeys.h"

#include <string>

namespace game {

void GameDDNALevelUpData::LunchDDNA(int level, int gems, int coins, int energy) {
    GameDDNALevelUpData data;
    data.AddEventData(ddnakeys::kUserLevel, level);
    data.AddEventData("levelUpName", std::to_string(level));
    data.AddEventData(ddnakeys::kHardCurrencyReceived, gems);
    data.AddEventData(ddnakeys::kSoftCurrencyReceived, coins);
    data.AddEventData(ddnakeys::kEnergyReceived, energy);
    data.AddBaseParameters();
    data.Send();
}

} // namespace game
