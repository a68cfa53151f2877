#pragma once
// The records of timed rewards: a reward configuration ("reward_config": how it repeats and how
// long the player waits), its reward items ("reward_item_config": what each step or draw grants),
// one claim, the claim history (state "rewardState") and the result of a draw. The configuration
// and state models own the loaded records.

#include "framework/data/GameElementData.h"
#include "framework/data/IConfigData.h"
#include "framework/data/IStateData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fw {

enum class RewardType { Advent = 0, Consecutive = 1, NonConsecutive = 2, Random = 3, MysteryBox = 4 };
enum class DelayType { Hours = 0, Days = 1, Minutes = 2, None = 3 };

struct RewardConfigData : IConfigData {
    std::string id;
    RewardType rewardType = RewardType::Advent;
    DelayType delayType = DelayType::Hours;
    // Waits between claims, indexed by the next item's index modulo the length.
    std::vector<std::int32_t> delays;
    float socialFactor = 0;
    float rvFactor = 0;
    // Both multipliers may apply to one claim.
    bool doubleFactor = false;
    bool permanentSocialFactor = false;
    std::vector<GameElementData> restrictions;

    std::string GetTableName() const override { return "reward_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return ToString(); }
    std::string ToString() const;
    RewardConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(RewardConfigData, id, rewardType, delayType, delays, socialFactor, rvFactor, doubleFactor,
                   permanentSocialFactor, restrictions)
};

struct RewardItemConfigData : IConfigData {
    std::string id;
    float weight = 0;
    // Upper bound of a random multiplier; none unless above 1.
    float rangeMultiplayer = 1;
    std::vector<GameElementData> rewards;
    std::vector<GameElementData> restrictions;
    bool allowSocialFactor = false;
    bool allowRVFactor = false;
    std::string rewardConfigId;
    std::int32_t index = 0;

    std::string GetTableName() const override { return "reward_item_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    RewardItemConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(RewardItemConfigData, id, weight, rangeMultiplayer, rewards, restrictions,
                   allowSocialFactor, allowRVFactor, rewardConfigId, index)
};

// One claim; rewardDate is the UTC text of the claim time on the game's clock.
struct RewardItemData {
    std::string rewardItemConfigId;
    std::string rewardConfigId;
    std::string rewardDate;

    RewardItemData Clone() const { return *this; }
    HF_JSON_FIELDS(RewardItemData, rewardItemConfigId, rewardConfigId, rewardDate)
};

struct RewardStateData : IStateData {
    // In claim order.
    std::vector<RewardItemData> rewards;

    std::string GetStateName() const override { return "rewardState"; }
    std::string ToLogString() const override;
    RewardStateData Clone() const { return *this; }

    HF_JSON_FIELDS(RewardStateData, rewards)
};

// The result of a draw; both fields absent when nothing was drawn.
struct RewardData {
    std::optional<std::vector<GameElementData>> rewards;
    std::optional<std::string> rewardItemId;

    RewardData() = default;
    RewardData(std::vector<GameElementData> rewards_, std::string rewardItemId_)
        : rewards(std::move(rewards_)), rewardItemId(std::move(rewardItemId_)) {}
};

} // namespace fw
