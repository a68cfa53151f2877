#pragma once
// GrainDispenserData: the dispensers of one grain-game attempt: the types in play (ascending) and
// the portions per type 0, 1, 2. The game builds one per attempt. GrainDispenserConfig: a list of
// them under a config name, kept for the design tools. Plain values.

#include "game/core/GameGLDDefine.h"

#include <vector>

namespace game {

struct GrainDispenserData : ComLevelData {
    float speed = 1.0f;
    float limit = 0.5f;
    std::vector<int> dispenserTypes;
    std::vector<int> foodAmounts;

    // Portions of the type; 0 for a type outside the list.
    int AmountOf(int type) const {
        return type >= 0 && type < static_cast<int>(foodAmounts.size()) ? foodAmounts[static_cast<size_t>(type)]
                                                                          : 0;
    }
};

struct GrainDispenserConfig : ComConfigData {
    std::vector<GrainDispenserData> dataList;
};

} // namespace game
