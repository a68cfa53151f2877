/*
 * Pays out reward items in two ways: CollectReward takes the next step of a ladder, and the
 * CollectRandomReward overloads draw an item by weight. Both end in RecordAndGrant, which saves
 * the claim, lets Grant multiply and dispatch the elements, and puts the caller's snapshot of the
 * history back when that fails. ClaimItemConfigId goes straight to Grant and leaves the history
 * alone. Waits and broken chains are worked out from the same history, so a snapshot must be taken
 * before anything changes it.
 */
#include "framework/services/RewardService.h"

#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {

// To the nearest whole number, halves to the even neighbour.
std::int32_t RoundEven(double value) {
    // nearbyint follows the current rounding mode, to nearest even by default: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

void RewardServiceLogError(const std::string& text) {
    engine::Debug::LogError(std::string(RewardService::Tag) + " - " + text);
}

} // namespace

RewardService::RewardService() : randomValue([] { return engine::Random::value(); }) {}

bool RewardService::EligbleForReward(const std::string& rewardConfigId) {
    return VerifyDelayPassed(rewardConfigId) && VerifyRestrictions(rewardConfigId);
}

// Needs a non-empty delay list; both callers check that first. The next item's index wraps around
// the list, so with delays {1, 2, 4} index 4 reads the 2. Adding length before the second modulo
// keeps a negative index in range: -1 reads the last delay.
int RewardService::DelayFor(const RewardConfigData& config, const std::string& rewardConfigId) {
    const auto next = rewardStateModel->NextReward(rewardConfigId);
    const int length = static_cast<int>(config.delays.size());
    const int index = next ? next->index : 0;
    return config.delays[static_cast<std::size_t>(((index % length) + length) % length)];
}

bool RewardService::VerifyDelayPassed(const std::string& rewardConfigId) {
    const auto config = rewardConfigModel->GetById(rewardConfigId);
    if (!config || config->delays.empty()) {
        return true;
    }
    const int delay = DelayFor(*config, rewardConfigId);
    // A ladder without claims measures from the no-claim date in 2015, so ordinary waits are long
    // over.
    const base::TimeSpan elapsed =
        rewardStateModel->Now() - rewardStateModel->GetLastRewardedTime(rewardConfigId);
    // The delay comes from the server's configuration: compared in saturated seconds, so a huge one
    // reads as "not yet" instead of throwing.
    switch (config->delayType) {
    case DelayType::Hours:
        return elapsed >= base::SaturatedSpan(delay, base::SecondsPerHour);
    case DelayType::Days:
        return elapsed >= base::SaturatedSpan(delay, base::SecondsPerDay);
    case DelayType::Minutes:
        return elapsed >= base::SaturatedSpan(delay, base::SecondsPerMinute);
    case DelayType::None:
        return true;
    }
    // Reached with a delay type the switch does not list, which counts as still waiting.
    return false;
}

bool RewardService::VerifyRestrictions(const std::string& rewardConfigId) {
    const auto restrictions = rewardConfigModel->GetRestrictions(rewardConfigId);
    return restrictions.empty() || !restrictionVerifier ||
           restrictionVerifier->VerifyRestrictions(restrictions);
}

// Compares starts of days, not hours. With a delay of 1 and a claim on Monday at 23:00, all of
// Tuesday is 1 day later and keeps the chain; Wednesday at 00:05 is 2 days later and breaks it. A
// ladder without claims also answers true, and a reset then has nothing to forget.
bool RewardService::TimeForConsecutiveRewardPassed(const std::string& rewardConfigId) {
    const auto config = rewardConfigModel->GetById(rewardConfigId);
    if (!config || config->rewardType != RewardType::Consecutive || config->delays.empty()) {
        return false;
    }
    const int delay = DelayFor(*config, rewardConfigId);
    const base::DateTime today = serverTime->GetDateStart(rewardStateModel->Now());
    const base::DateTime lastDay =
        serverTime->GetDateStart(rewardStateModel->GetLastRewardedTime(rewardConfigId));
    return today - lastDay > base::SaturatedSpan(delay, base::SecondsPerDay);
}

std::optional<std::vector<GameElementData>>
RewardService::RecordAndGrant(const std::string& rewardConfigId, const std::string& rewardItemConfigId,
                              const RewardStateData& before) {
    // Checked before the claim is recorded, so an id without an item leaves no entry in the
    // history.
    if (!rewardItemConfigModel->GetItemById(rewardItemConfigId)) {
        RewardServiceLogError("cannot grant the unknown reward item " + rewardItemConfigId + " of " + rewardConfigId);
        rewardStateModel->Restore(before);
        return std::nullopt;
    }
    if (!rewardStateModel->ClaimReward(rewardConfigId, rewardItemConfigId)) {
        RewardServiceLogError("the claim of " + rewardItemConfigId + " of " + rewardConfigId +
                 " could not be saved; nothing is granted");
        rewardStateModel->Restore(before);
        return std::nullopt;
    }
    auto granted = Grant(rewardItemConfigId);
    if (!granted) {
        // The claim is already saved here, so a failed grant has to take it back or the player
        // would lose the step.
        rewardStateModel->Restore(before);
    }
    return granted;
}

std::vector<GameElementData> RewardService::CollectReward(const std::string& rewardConfigId) {
    if (!EligbleForReward(rewardConfigId)) {
        return {};
    }
    // Taken before the reset below, so that undoing a failed claim also brings back the claims the
    // reset forgot.
    const RewardStateData before = rewardStateModel->GetData();
    auto item = rewardStateModel->NextReward(rewardConfigId);
    if (TimeForConsecutiveRewardPassed(rewardConfigId)) {
        rewardStateModel->ResetRewards(rewardConfigId);
        // The reset changed the history, so the item chosen from the old one no longer holds.
        item = rewardStateModel->NextReward(rewardConfigId);
    }
    if (!item) {
        RewardServiceLogError("reward " + rewardConfigId + " has no items");
        rewardStateModel->Restore(before);
        return {};
    }
    return RecordAndGrant(rewardConfigId, item->id, before).value_or(std::vector<GameElementData>{});
}

std::optional<std::vector<GameElementData>> RewardService::Grant(const std::string& rewardItemConfigId) {
    const auto item = rewardItemConfigModel->GetItemById(rewardItemConfigId);
    if (!item) {
        return std::nullopt;
    }
    std::vector<GameElementData> elements = rewardItemConfigModel->GetRewardsForItem(rewardItemConfigId);
    const auto config = rewardConfigModel->GetById(item->rewardConfigId);
    const bool rv = config && rvFactors[item->rewardConfigId] && item->allowRVFactor;
    for (auto& element : elements) {
        if (rv) {
            element.value = RoundEven(static_cast<double>(config->rvFactor) * element.value);
        }
        // With the RV factor in use, the social factor comes on top only if the configuration has
        // doubleFactor set.
        if (config && item->allowSocialFactor && socialFactor && (!rv || config->doubleFactor)) {
            element.value = RoundEven(static_cast<double>(config->socialFactor) * element.value);
        }
        if (item->rangeMultiplayer > 1) {
            // Drawn inside the loop, so the elements of one item can get different multipliers.
            const float m = engine::Random::Range(1.0f, item->rangeMultiplayer);
            engine::Debug::Log(base::Format("RewardService - Applying random range multiplier : {0}", m));
            element.value = RoundEven(static_cast<double>(m) * element.value);
        }
    }
    if (collectGameElementsSignal) {
        const auto result = collectGameElementsSignal->DispatchGrant(elements);
        if (result.outcome == GameElementsGrant::Outcome::NothingGranted) {
            RewardServiceLogError("granting " + rewardItemConfigId + " failed: " + result.failure + "; nothing was granted");
            // Leaves before the RV flag is cleared, so the factor is still there for another try.
            return std::nullopt;
        }
        if (result.outcome == GameElementsGrant::Outcome::PartlyStored) {
            // Part of it stays with the player, so it counts as granted: it is never paid twice.
            RewardServiceLogError("granting " + rewardItemConfigId + " failed: " + result.failure +
                     "; part of it could not be taken back");
        }
    }
    rvFactors[item->rewardConfigId] = false;
    return elements;
}

// Checks neither wait nor restrictions and records no claim.
std::vector<GameElementData> RewardService::ClaimItemConfigId(const std::string& rewardItemConfigId) {
    return Grant(rewardItemConfigId).value_or(std::vector<GameElementData>{});
}

RewardData RewardService::CollectRandomReward(const std::string& rewardConfigId,
                                              const std::vector<std::string>& subset, bool checkIfEligible) {
    if (checkIfEligible && !EligbleForReward(rewardConfigId)) {
        return {};
    }
    std::vector<RewardItemConfigData> candidates;
    for (const auto& item : rewardItemConfigModel->GetRewards(rewardConfigId)) {
        // An id named twice enters twice and doubles its share of the draw; ids the configuration
        // lacks are ignored.
        const auto times = std::count(subset.begin(), subset.end(), item.id);
        for (std::ptrdiff_t i = 0; i < times; ++i) {
            candidates.push_back(item);
        }
    }
    const float f = WeightNormalizingFactor(candidates);
    const float r = randomValue ? randomValue() : engine::Random::value();
    const RewardItemConfigData* winner = nullptr;
    float s = 0;
    for (const auto& candidate : candidates) {
        // Weights 1, 1 and 2 have the factor 0.25 and running sums of 0.25, 0.5 and 1, so a random
        // value of 0.4 picks the second item.
        s += f * candidate.weight;
        if (r <= s) {
            winner = &candidate;
            break;
        }
    }
    if (!winner) {
        // The running sum of the normalised weights can fall just short of 1.
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (it->weight > 0) {
                winner = &*it;
                break;
            }
        }
    }
    if (!winner) {
        return {};
    }
    const RewardStateData before = rewardStateModel->GetData();
    auto granted = RecordAndGrant(rewardConfigId, winner->id, before);
    if (!granted) {
        return {};
    }
    return RewardData(std::move(*granted), winner->id);
}

std::vector<GameElementData> RewardService::CollectRandomReward(const std::string& rewardConfigId) {
    std::vector<std::string> all;
    for (const auto& item : rewardItemConfigModel->GetRewards(rewardConfigId)) {
        all.push_back(item.id);
    }
    return CollectRandomReward(rewardConfigId, all, true).rewards.value_or(std::vector<GameElementData>{});
}

// Skips the wait and the restrictions, but the claim is still recorded and later waits count from
// it.
std::vector<GameElementData> RewardService::CollectImmediateRandomReward(const std::string& rewardConfigId) {
    std::vector<std::string> all;
    for (const auto& item : rewardItemConfigModel->GetRewards(rewardConfigId)) {
        all.push_back(item.id);
    }
    return CollectRandomReward(rewardConfigId, all, false).rewards.value_or(std::vector<GameElementData>{});
}

RewardData RewardService::CollectRandomReward(const std::string& rewardConfigId, int subsetSize) {
    auto items = rewardItemConfigModel->GetRewards(rewardConfigId);
    if (subsetSize > static_cast<int>(items.size())) {
        RewardServiceLogError(base::Format("a subset of {0} asked of the {1} items of {2}; drawing from all of them",
                              subsetSize, items.size(), rewardConfigId));
        subsetSize = static_cast<int>(items.size());
    }
    std::vector<std::string> subset;
    for (int i = 0; i < subsetSize; ++i) {
        // Relies on the integer Range leaving out its upper bound: with three items left the index
        // is 0 to 2.
        const int index = engine::Random::Range(0, static_cast<int>(items.size()));
        subset.push_back(items[static_cast<std::size_t>(index)].id);
        // Removing the picked item keeps the subset distinct. Weights play no part until the draw
        // over the subset.
        items.erase(items.begin() + index);
    }
    return CollectRandomReward(rewardConfigId, subset, true);
}

float RewardService::WeightNormalizingFactor(const std::vector<RewardItemConfigData>& rewards) {
    float sum = 0;
    for (const auto& item : rewards) {
        sum += item.weight;
    }
    // An empty list or all-zero weights give infinity. The draw copes: no running sum is reached
    // and no positive weight is found, so nothing is won.
    return 1.0f / sum;
}

std::vector<RewardItemConfigData> RewardService::RewardsList(const std::string& rewardConfigId) {
    return rewardItemConfigModel->GetRewards(rewardConfigId);
}

void RewardService::ResetState(const std::string& rewardConfigId) {
    rewardStateModel->ResetRewards(rewardConfigId);
}

// The id is not used: one flag serves all configurations, and Grant applies it to items that allow
// the social factor.
void RewardService::ActivateSocialFactor(const std::string&) {
    socialFactor = true;
}

// Holds until an item of this configuration is granted, even one that does not allow the factor.
void RewardService::ActivateRVFactor(const std::string& rewardConfigId) {
    rvFactors[rewardConfigId] = true;
}

void RewardService::UpdateConsecutiveStatus(const std::string& rewardConfigId) {
    if (TimeForConsecutiveRewardPassed(rewardConfigId)) {
        rewardStateModel->ResetRewards(rewardConfigId);
    }
}

} // namespace fw
