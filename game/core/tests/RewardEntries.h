#pragma once
// A reward's entries as a list of (key, amount) in the order its dictionary holds them, to compare
// with what a test expects.

#include "game/core/GameRewardData.h"

#include <string>
#include <utility>
#include <vector>

namespace hftest {

using RewardEntries = std::vector<std::pair<std::string, int>>;

inline RewardEntries EntriesOf(const game::GameRewardData& reward) {
    RewardEntries entries;
    for (const auto& [key, amount] : reward.rewardDic) {
        entries.emplace_back(key, amount);
    }
    return entries;
}

} // namespace hftest
