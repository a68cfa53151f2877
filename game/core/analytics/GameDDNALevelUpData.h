#pragma once
// GameDDNALevelUpData: the "levelUp" event: the new level and what the level-up gave, with the
// player values. A static entry point.

#include "game/core/analytics/GameDDNADataBase.h"

namespace game {

class GameDDNALevelUpData : public GameDDNADataBase {
public:
    GameDDNALevelUpData() : GameDDNADataBase("levelUp") {}

    // "userLevel" and "levelUpName" (the level as text) name the new level.
    static void LunchDDNA(int level, int gems, int coins, int energy);
};

} // namespace game
