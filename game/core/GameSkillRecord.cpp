/*
 * Reads and writes the experience in a skill's JSON record, tolerating a record that is missing or
 * of the wrong kind.
 */
#include "game/core/GameSkillRecord.h"

#include <algorithm>

namespace game {

int GameSkillRecord::CurXp(const json::Tree& skill) {
    if (!skill.is_object()) {
        return 0;
    }
    auto it = skill.find("curXp");
    // Only a whole JSON number counts: 12 reads as 12, while 12.5 or "12" reads as 0.
    return it != skill.end() && it->is_number_integer() ? it->get<int>() : 0;
}

void GameSkillRecord::SetCurXp(json::Tree& skill, int xp) {
    if (!skill.is_object()) {
        skill = json::Tree{{"level", 0}, {"curXp", 0}, {"maxLv", 15}};
    }
    // Changes experience alone; level and maxLv keep their values, and no level-up is worked out
    // here.
    skill["curXp"] = std::max(xp, 0);
}

} // namespace game
