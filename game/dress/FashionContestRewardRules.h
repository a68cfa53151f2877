#pragma once
// FashionContestRewardRules: the reward tiers of one contest, read from the contest's
// "reward_rules" text. The reward views read one per contest and own it. Outside input: Parse logs a
// text that is not a rule list and answers none.

#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RewardItemData {
    int amount = 0;
    // "fashionContestPoint" is the contest's achievement points.
    std::string type;

    HF_JSON_FIELDS(RewardItemData, amount, type)
};

struct RuleItemData {
    // A negative from or to marks the tier of all remaining ranks.
    int from = 0;
    int to = 0;
    std::vector<RewardItemData> rewards;

    HF_JSON_FIELDS(RuleItemData, from, to, rewards)

    bool IsRemainingRanks() const { return from < 0 || to < 0; }
    // The amount of the first achievement-point reward; none without one.
    std::optional<int> AchievementPoint() const {
        for (const RewardItemData& reward : rewards) {
            if (reward.type == "fashionContestPoint") {
                return reward.amount;
            }
        }
        return std::nullopt;
    }
};

struct FashionContestRewardRules {
    static constexpr const char* kAchievementPointType = "fashionContestPoint";

    std::vector<RuleItemData> rules;

    HF_JSON_FIELDS(FashionContestRewardRules, rules)

    static std::optional<FashionContestRewardRules> Parse(std::string_view text);
};

} // namespace game
