#pragma once
// OpponentData: one simulated rider of the competition field (and of the dressage league): the key
// of its display name and its trophy count. The field (OpponentsConfig) owns the riders and saves
// them with the game save; a run's data refers to them in place, so the trophies it adds persist.

#include "runtime/json/JsonFields.h"

#include <string>

namespace game {

struct OpponentData {
    std::string Name;
    int TrophiesNum = 0;

    HF_JSON_FIELDS(OpponentData, Name, TrophiesNum)
};

} // namespace game
