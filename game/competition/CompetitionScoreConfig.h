#pragma once
// CompetitionScoreConfig: the design table "CompetitionScore" as the level manager reads it: the
// general score numbers and the rank order of every level, plus the tutorial's, which serves every
// level without its own. Owned by the level manager.

#include "game/competition/RankOrder.h"

#include <map>

namespace game {

struct CompetitionScoreConfig {
    int BaseScore = 0;
    int StaminaBonus = 0;
    int StyleBonus = 0;
    std::map<int, RankOrder> RankOrderDic;
    RankOrder FTUERankOrder;

    // The level's rank order, or the tutorial's when the level has none.
    const RankOrder& GetRankOrder(int level) const {
        auto it = RankOrderDic.find(level);
        return it == RankOrderDic.end() ? FTUERankOrder : it->second;
    }
};

} // namespace game
