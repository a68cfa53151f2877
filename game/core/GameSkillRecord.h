#pragma once
// GameSkillRecord: the stored form of one horse skill in the game record ({level, curXp, maxLv}),
// read and written where no skill bar is on screen to do it. A missing record reads as empty.

#include "runtime/json/JsonMapper.h"

namespace game {

class GameSkillRecord {
public:
    // The experience of a skill record (0 when it has none).
    static int CurXp(const json::Tree& skill);
    // Sets it (at least 0), creating the record with a new horse's values when it is missing.
    static void SetCurXp(json::Tree& skill, int xp);
};

} // namespace game
