#pragma once
// GameLevelTable: the player's level curve (level to the experience needed there), read once per
// engine world from the "Level" section of the design table "general", and the class-wide signal
// raised with each level the player reaches. The experience bar converts experience with it; the
// game's base and the server layers read it without the bar. Main thread.

#include "runtime/inject/Signal.h"

#include <map>

namespace game {

class GameLevelTable {
public:
    // Raised with the new level at each level step of a save; kept for the running engine's world.
    static inject::Signal<int>& LevelUpSignal();
    // The level table, read on first use; empty (and read again on the next use) while the design
    // table is missing.
    static const std::map<int, int>& lvDic();
    // The largest level of the table (0 without one).
    static int m_configMaxLevel();
    // Experience needed at the level; a level not in the table needs the largest level's amount.
    static int GetMaxXp(int pLv);
};

} // namespace game
