#pragma once
// Hands out timed rewards: ladders claimed after waits of minutes, hours or days (consecutive,
// non-consecutive and advent), weighted random draws, and the contents of mystery boxes. A claim is
// recorded before its elements are granted and the record is undone when the grant cannot be made,
// so a failed save never allows a second claim and a failed grant never uses one up. The grant is
// all or nothing (CollectGameElementsSignal::DispatchGrant): an element that cannot be granted (an
// item the item table lacks, say) leaves nothing granted, and the claim stays to be made again.
// A cross-context singleton; main thread only.

#include "framework/data/CollectGameElementsSignal.h"
#include "framework/data/ItemConfigData.h"
#include "framework/services/IServerTime.h"
#include "framework/services/RestrictionVerifier.h"
#include "framework/services/RewardModels.h"
#include "runtime/inject/Injectable.h"
#include "runtime/inject/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

// A reward item bought in the store.
class RewardItemBoughtSignal : public inject::Signal<ItemConfigData> {};

class RewardService {
    HF_INJECTABLE(RewardService);

public:
    static constexpr const char* Tag = "RewardService";

    HF_INJECT(std::shared_ptr<RewardStateModel>, rewardStateModel);
    HF_INJECT(std::shared_ptr<RewardConfigModel>, rewardConfigModel);
    HF_INJECT(std::shared_ptr<RewardItemConfigModel>, rewardItemConfigModel);
    HF_INJECT(std::shared_ptr<IServerTime>, serverTime);
    HF_INJECT(std::shared_ptr<CollectGameElementsSignal>, collectGameElementsSignal);
    HF_INJECT(std::shared_ptr<RestrictionVerifier>, restrictionVerifier);

    // The draws' random value in [0, 1]; the engine's random source unless replaced.
    std::function<float()> randomValue;

    RewardService();
    virtual ~RewardService() = default;

    bool EligbleForReward(const std::string& rewardConfigId);
    bool VerifyDelayPassed(const std::string& rewardConfigId);
    bool VerifyRestrictions(const std::string& rewardConfigId);
    // True when a consecutive ladder's chain is broken (more calendar days than its delay passed).
    bool TimeForConsecutiveRewardPassed(const std::string& rewardConfigId);

    // The next ladder item's elements; empty when not eligible or when the claim could not be made.
    std::vector<GameElementData> CollectReward(const std::string& rewardConfigId);
    // Grants one item's elements (multipliers applied), all or none; empty for an unknown item or
    // when the grant failed.
    std::vector<GameElementData> ClaimItemConfigId(const std::string& rewardItemConfigId);
    std::vector<GameElementData> CollectRandomReward(const std::string& rewardConfigId);
    std::vector<GameElementData> CollectImmediateRandomReward(const std::string& rewardConfigId);
    // A weighted draw over the configuration's items named in subset (once per naming).
    RewardData CollectRandomReward(const std::string& rewardConfigId, const std::vector<std::string>& subset,
                                   bool checkIfEligible);
    // A weighted draw over subsetSize distinct items picked at random (at most all of them).
    RewardData CollectRandomReward(const std::string& rewardConfigId, int subsetSize);
    static float WeightNormalizingFactor(const std::vector<RewardItemConfigData>& rewards);
    std::vector<RewardItemConfigData> RewardsList(const std::string& rewardConfigId);
    void ResetState(const std::string& rewardConfigId);
    void ActivateSocialFactor(const std::string& rewardConfigId);
    void ActivateRVFactor(const std::string& rewardConfigId);
    void UpdateConsecutiveStatus(const std::string& rewardConfigId);

private:
    int DelayFor(const RewardConfigData& config, const std::string& rewardConfigId);
    std::optional<std::vector<GameElementData>> Grant(const std::string& rewardItemConfigId);
    // Records the claim, grants it, and undoes the record when the grant cannot be made.
    std::optional<std::vector<GameElementData>> RecordAndGrant(const std::string& rewardConfigId,
                                                               const std::string& rewardItemConfigId,
                                                               const RewardStateData& before);

    std::map<std::string, bool> rvFactors;
    bool socialFactor = false;
};

} // namespace fw
