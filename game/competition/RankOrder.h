#pragma once
// RankOrder: the reference scores of places 1 to 8 of one competition level (highest first) and the
// jitter applied to the opponents' scores. Read from the design table "CompetitionScore" by the
// level manager, which owns one per level and one for the tutorial run.

#include <utility>
#include <vector>

namespace game {

struct RankOrder {
    std::vector<int> RankScoreList;
    int RandomRange = 0;

    RankOrder() = default;
    RankOrder(std::vector<int> scores, int range) : RankScoreList(std::move(scores)), RandomRange(range) {}
};

} // namespace game
