#pragma once
// MPRankRewardData: an unclaimed contest reward: the contest, how the entry did and the reward
// items. Read from the contest server's answer; kept in the leaderboard cache until claimed.

#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace online {

struct MPRankRewardItem {
    std::string type;
    std::int64_t amount = 0;

    HF_JSON_FIELDS(MPRankRewardItem, type, amount)
};

struct MPRankPerformance {
    std::string work_id;
    int likes = 0;
    int rank = 0;

    HF_JSON_FIELDS(MPRankPerformance, work_id, likes, rank)
};

struct MPRankRewardData {
    std::string contest_id;
    std::optional<MPRankPerformance> performance;
    std::vector<MPRankRewardItem> rewards;
    std::string workData;

    HF_JSON_FIELDS(MPRankRewardData, contest_id, performance, rewards, workData)
};

} // namespace online
