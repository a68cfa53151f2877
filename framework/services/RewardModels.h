#pragma once
// The configuration models of rewards and reward items and the state model of the claim history.
// The history decides which item a ladder offers next and when its wait is over. All are
// cross-context singletons; main thread only.

#include "framework/data/ConfigModel.h"
#include "framework/data/StateModel.h"
#include "framework/services/IServerTime.h"
#include "framework/services/RewardData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class RewardConfigModel : public ConfigModel<RewardConfigData> {
public:
    std::optional<RewardConfigData> GetById(const std::string& id) const;
    // Advent when there is no row.
    RewardType GetRewardType(const std::string& id) const;
    std::vector<GameElementData> GetRestrictions(const std::string& id) const;
    std::vector<std::int32_t> GetDelays(const std::string& id) const;
    DelayType GetDelayType(const std::string& id) const;
};

class RewardItemConfigModel : public ConfigModel<RewardItemConfigData> {
public:
    std::optional<RewardItemConfigData> GetItemById(const std::string& rewardItemConfigId) const;
    // Copies of the item's rewards; empty when there is no item.
    std::vector<GameElementData> GetRewardsForItem(const std::string& rewardItemConfigId) const;
    // The configuration's items in ascending index (ties keep table order).
    std::vector<RewardItemConfigData> GetRewards(const std::string& rewardConfigId) const;
    int GetRewardsLength(const std::string& rewardConfigId) const;
};

class RewardStateModel : public StateModel<RewardStateData> {
    HF_INJECTABLE(RewardStateModel, StateModelBase);

public:
    static constexpr const char* NoClaimDate = "2015-01-01T00:00:00Z";

    HF_INJECT(std::shared_ptr<RewardConfigModel>, rewardConfigModel);
    HF_INJECT(std::shared_ptr<RewardItemConfigModel>, rewardItemConfigModel);
    HF_INJECT(std::shared_ptr<IServerTime>, serverTime);

    RewardStateData GetData() { return GetState(); }
    // The configuration's claims in claim order, only of items it still has.
    std::vector<RewardItemData> GetRewardHistory(const std::string& rewardConfigId);
    std::vector<RewardItemConfigData> GetRewardItemHistory(const std::string& rewardConfigId);
    std::vector<int> GetRewardIndexHistory(const std::string& rewardConfigId);
    int GetLastRewardIndex(const std::string& id);
    std::optional<RewardItemConfigData> GetLastReward(const std::string& rewardConfigId);
    // NoClaimDate when there is no claim, so a first claim is never early.
    std::string GetLastRewardedDate(const std::string& rewardConfigId);
    // The last claim time read back; the no-claim date (logged) when the stored text is unreadable.
    base::DateTime GetLastRewardedTime(const std::string& rewardConfigId);
    // How many steps the ladder advances with the next claim.
    int RewardSkip(const std::string& rewardConfigId);
    // The item the next claim grants; none when the configuration has no items.
    std::optional<RewardItemConfigData> NextReward(const std::string& rewardConfigId);
    // Forgets the configuration's claims in memory; the next save writes it.
    void ResetRewards(const std::string& rewardConfigId);
    // Records a claim now and saves (claiming an item of the current round again starts a round).
    bool ClaimReward(const std::string& rewardConfigId, const std::string& rewardItemConfigId);
    // Puts back a record taken with GetData (undoing a claim whose grant failed) and saves it.
    bool Restore(const RewardStateData& data);

    base::DateTime Now();
};

} // namespace fw
