#pragma once
// ProfileSkillRows: the player's three skills as the profile and the skill popup show them: level,
// experience, the experience the level needs (the skill's level table, falling back to the level
// the skill's heads-up bar allows) and whether the skill is at its maximum. Plain functions over the
// game record.

#include <string>
#include <vector>

namespace game {

class GameRecordStateModel;

struct ProfileSkillRow {
    enum class Skill { Jump = 0, Speed = 1, Stamina = 2 };
    Skill skill = Skill::Jump;
    int level = 0;
    int curXp = 0;
    int need = 0;
    // At the allowed level with the bar full, or no requirement known.
    bool atMax = false;
    std::string maxText = "MAX";

    float Fill() const { return need > 0 ? static_cast<float>(curXp) / static_cast<float>(need) : 1.0f; }
};

class ProfileSkillRows {
public:
    // Jump, speed and stamina, in that order.
    static std::vector<ProfileSkillRow> Read(GameRecordStateModel& record);
};

} // namespace game
