/*
 * Runs rewarded ads over the shared placement code, keeping the caller's callback until a close or
 * a refusal. Both Show forms store their callback in RewardedState, clear the other kind and go
 * through ShowKept; NotifyClosed later delivers the outcome. Slots are emptied before a callback
 * runs, so it may start another show without losing the new callback.
 */
#include "platform/publishing/LMKRewardedAds.h"

#include "platform/LMKCore.h"
#include "platform/publishing/LMKPlacement.h"
#include "runtime/sdk/PublisherSdk.h"

#include <utility>

namespace platform {

namespace {

struct RewardedState : lmk::PlacementState {
    LMKRewardedAds::ResultCallback result;
    LMKRewardedAds::RevenueCallback revenue;
};

// The last entry ties this placement to the rvs flag: if that is off when PlacementImpl first
// picks, the pick is None.
const lmk::PlacementSpec kRewardedSpec{
    "LMKRewardedAds",      sdk::PublisherSdk::kRewardedAds,
    "RewardedAdsDelegate", "OnRewardedAdsShown",
    "OnRewardedAdsClosed", [] { return LMKCore::Includes(&IncludedServices::rvs); }};

RewardedState& Rewarded() {
    return lmk::State<RewardedState>();
}

bool ShowKept(const std::string& location) {
    RewardedState& state = Rewarded();
    if (lmk::PlacementImpl(kRewardedSpec, state) == lmk::ImplKind::None) {
        return false;
    }
    if (lmk::PlacementShow(kRewardedSpec, state, location)) {
        return true;
    }
    // Refused: the kept callback hears "not rewarded" at once.
    auto result = std::exchange(state.result, nullptr);
    auto revenue = std::exchange(state.revenue, nullptr);
    if (revenue) {
        // A refused show has no revenue record, so this form gets std::nullopt.
        revenue(false, std::nullopt);
    } else if (result) {
        result(false);
    }
    return false;
}

} // namespace

bool LMKRewardedAds::IsReady() {
    return lmk::PlacementIsReady(kRewardedSpec, Rewarded());
}

bool LMKRewardedAds::Show(const std::string& location, ResultCallback callback) {
    Rewarded().result = std::move(callback);
    // Without this, a revenue callback left from an earlier request would win in NotifyClosed,
    // which tests it first.
    Rewarded().revenue = nullptr;
    return ShowKept(location);
}

bool LMKRewardedAds::Show(const std::string& location, RevenueCallback callback) {
    Rewarded().result = nullptr;
    Rewarded().revenue = std::move(callback);
    return ShowKept(location);
}

base::Event<bool>& LMKRewardedAds::ReadyEvent() {
    return Rewarded().ready;
}

void LMKRewardedAds::NotifyClosed(bool shouldReward, const std::optional<LMKILRDData>& revenue) {
    RewardedState& state = Rewarded();
    auto result = std::exchange(state.result, nullptr);
    auto revenueCallback = std::exchange(state.revenue, nullptr);
    if (revenueCallback) {
        revenueCallback(shouldReward, revenue);
    } else if (result) {
        result(shouldReward);
    }
}

} // namespace platform
