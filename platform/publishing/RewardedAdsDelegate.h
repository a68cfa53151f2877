#pragma once
// RewardedAdsDelegate: the receiver of the rewarded-ad messages: readiness, shown (music pauses for the
// rewarded caller) and closed (music resumes, then the kept result callback hears `shouldReward`, with the
// ad-revenue record when the SDK gave one; a close without a readable `shouldReward` does not reward). A
// component on "LMPluginsGameObject", added by LMKCore::Setup and owned by the engine with it.

#include "platform/publishing/LMKReceiver.h"

namespace platform {

class RewardedAdsDelegate : public LMKReceiver {
    HF_COMPONENT(RewardedAdsDelegate, "platform::RewardedAdsDelegate")
public:
    RewardedAdsDelegate() = default;
    RewardedAdsDelegate(const RewardedAdsDelegate& other) = default;
    std::string ReceiverName() const override { return "RewardedAdsDelegate"; }

protected:
    std::span<const Route> Routes() const override;
};

} // namespace platform
