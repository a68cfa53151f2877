#pragma once
// ShowRewardedAdsCommand: the answer to RequestRewardedAdsSignal. It shows a rewarded ad through
// the bound IRewardedAds and reports RewardedAdResultSignal (watched to the end, and the reward
// asked for) exactly once: false at once when no ad is ready or the show fails. Each request
// makes its own command, which keeps itself until the ad's answer.
#include "framework/data/GameElementData.h"
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>

namespace fw {

class ShowRewardedAdsCommand : public fw::GameCommand {
    HF_INJECTABLE(ShowRewardedAdsCommand, fw::GameCommand);

public:
    HF_INJECT(fw::GameElementData, reward);
    HF_INJECT(std::shared_ptr<RewardedAdResultSignal>, rewardedAdResultSignal);
    HF_INJECT(std::shared_ptr<IRewardedAds>, rewardedAds);

    void Execute() override;

private:
    void Answer(bool watched);
    bool _answered = false;
};

} // namespace fw
