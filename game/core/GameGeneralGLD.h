#pragma once
// GameGeneralGLD: the design table "general": the player's level curve and the game's global
// numbers (starting wallet, speed-up times, energy). The design-data registry owns the table
// object for the whole process; the dressage code also loads tables of its own into objects of
// this class and uses only the table base.
//
// A section the table lacks makes its accessor give 0 (the section lookup logs the miss).

#include "game/core/GameGLDBase.h"
#include "game/core/BuildingType.h"
#include "runtime/base/TimeSpan.h"

#include <limits>
#include <string>

namespace game {

class GameGeneralGLD : public GameGLDBase {
public:
    std::string resourcesPath() const override { return "general"; }

    // The last level of the "Level" section (its "+" band, or the last band before an empty cell);
    // computed once per loaded table. 0 without the section or without levels.
    int GetPlayerConfigMaxLevel();
    // The player's level cap: no cap.
    int GetPlayerMaxLevel() const { return _PlayerMaxLevel; }
    // The experience of level L; levels above the last use the last one's. 0 below level 1 and
    // without levels.
    int PlayerLevel2XP(int level);
    // The current experience plus that of every level below L (capped at 2147483647).
    int GetLevelTotalXP(int level, int currentXp);
    // Minutes of a rewarded-video speed-up: the truck's own number, for any other building the A/B
    // test's number when that test is on, else 0. 0 for a cell that is not an integer or is below 0
    // (logged): a skip never lengthens a wait.
    int GetRvSpeedTimeByBuilding(BuildingType type);
    // The same minutes as the span a watched video takes off a countdown (0 and up).
    base::TimeSpan RvSpeedSkip(BuildingType type);

protected:
    void OnTableReplaced() override { m_configMaxLevel = -1; }

private:
    // The integer at column 1 of the row after the section's name row; 0 (logged) otherwise.
    int SectionNumber(const char* section);

    int _PlayerMaxLevel = std::numeric_limits<int>::max();
    int m_configMaxLevel = -1;
};

} // namespace game
