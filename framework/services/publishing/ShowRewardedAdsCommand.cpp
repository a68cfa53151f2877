#include "framework/services/publishing/ShowRewardedAdsCommand.h"

#include "runtime/base/Format.h"

#include <memory>

namespace fw {

void ShowRewardedAdsCommand::Execute() {
    Log(Tag() + " Attempting to show Rewarded Ads");
    if (!rewardedAds || !rewardedAds->IsAdReady()) {
        Answer(false);
        return;
    }
    Retain();
    // The command binder keeps the retained command; the ad service's answer holds it weakly, so an
    // answer that never comes leaves no cycle between the command and the service.
    std::weak_ptr<ShowRewardedAdsCommand> weak = std::static_pointer_cast<ShowRewardedAdsCommand>(shared_from_this());
    rewardedAds->ShowAd().Done(
        [weak](bool watched) {
            if (auto self = weak.lock()) {
                self->Log(base::Format("{0}.HandleAdResult - Ad Watched:{1}, Reward:{2}", self->Tag(),
                                       watched ? "True" : "False", self->reward.ToString()));
                self->Answer(watched);
                self->Release();
            }
        },
        [weak](const std::exception& error) {
            if (auto self = weak.lock()) {
                self->Log(self->Tag() + " failed to show ad:" + error.what());
                self->Answer(false);
                self->Release();
            }
        });
}

void ShowRewardedAdsCommand::Answer(bool watched) {
    // One answer per request, whatever the ad service reports after it.
    if (_answered) {
        return;
    }
    _answered = true;
    if (rewardedAdResultSignal) {
        rewardedAdResultSignal->Dispatch(watched, reward);
    }
}

} // namespace fw
