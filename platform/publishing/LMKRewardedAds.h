#pragma once
// LMKRewardedAds: the rewarded-video facade of the publisher SDK bridge. Show keeps the result
// callback of the latest request; RewardedAdsDelegate calls it when the SDK reports the close, with
// whether to reward and, for the revenue-aware form, the ad-revenue record when the SDK gave one.
// Static; state per engine world. Without an implementation IsReady is false and Show returns
// false without calling back.

#include "runtime/base/Event.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The ad-revenue record the SDK may attach to a closed rewarded ad.
struct LMKILRDData {
    double revenue = 0;
    std::string currency;
    std::string precision;
    std::string responseId;
    std::string network;
};

class LMKRewardedAds {
public:
    using ResultCallback = std::function<void(bool rewarded)>;
    using RevenueCallback = std::function<void(bool rewarded, const std::optional<LMKILRDData>& revenue)>;

    static bool IsReady();
    // True when the SDK shows the location; a refused show calls back with false at once.
    static bool Show(const std::string& location, ResultCallback callback);
    static bool Show(const std::string& location, RevenueCallback callback);
    // Raised with the SDK's readiness reports.
    static base::Event<bool>& ReadyEvent();

    // The receiver's side: the SDK closed the ad.
    static void NotifyClosed(bool shouldReward, const std::optional<LMKILRDData>& revenue);
};

} // namespace platform
