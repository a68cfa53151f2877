#pragma once
// MPRankRewardDataTool: reads the amounts the reward screens show and store, so that both use the
// same item. Static.

#include "online/contest/game/MPRankRewardData.h"

#include <cstdint>

namespace online {

class MPRankRewardDataTool {
public:
    static constexpr const char* kAchievementPointType = "fashionContestPoint";
    // The amount of the reward's first "fashionContestPoint" item; 0 when there is none.
    static std::int64_t GetAchievementPoint(const MPRankRewardData& reward) {
        for (const MPRankRewardItem& item : reward.rewards) {
            if (item.type == kAchievementPointType) {
                return item.amount;
            }
        }
        return 0;
    }
};

} // namespace online
