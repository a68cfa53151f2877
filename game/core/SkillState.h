#pragma once
// SkillState: the stored state of one horse skill (jump, speed, stamina): its level, the
// experience towards the next one and the highest level. Stored whole in the game record.

#include "runtime/json/JsonFields.h"

namespace game {

struct SkillState {
    int level = 0;
    int curXp = 0;
    int maxLv = 15;

    HF_JSON_FIELDS(SkillState, level, curXp, maxLv)
};

} // namespace game
