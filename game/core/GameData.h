#pragma once
// GameData: plain game data carried between scenes, today the reward of the training or taming game
// that just ended: the training scene sets the experience won, the training and feeding scenes the
// skill bonus, and the training win popup reads both. One instance per engine world, made on first
// use and never released; nothing of it is saved.

#include "studio/core/singleton/GeneralSingleton.h"

namespace game {

class GameData : public studio::GeneralDefaultSingleton<GameData> {
public:
    // Experience won by the current training (60) or taming (70) game.
    int gameWinXp = 0;
    // Skill bonus in percent on gameWinXp.
    int gameSkillPoint = 0;
};

} // namespace game
