#pragma once
// LpxRewardedAdsProvider: rewarded videos over the publisher SDK. ShowAd hands out the pending
// result promise, which the SDK's close settles with the watched flag (false at once when the SDK
// refuses); the provider then keeps a fresh promise for the next caller. A call while a video
// plays gets a promise of its own, failed at once, and leaves the playing video's promise to its
// caller. Readiness changes of the SDK become RewardedAdReadySignal. Bound as IRewardedAds, one
// instance shared by every context; main thread only.
#include "framework/services/platform/PlatformServices.h"
#include "runtime/base/Event.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace platform {

class LpxRewardedAdsProvider : public fw::IRewardedAds {
    HF_INJECTABLE(LpxRewardedAdsProvider);

public:
    static constexpr const char* kPlayingError =
        "Attempted to show a rewarded video while a video is playing";

    HF_INJECT(std::shared_ptr<fw::RewardedAdReadySignal>, rewardedAdReadySignal);
    HF_INJECT(std::shared_ptr<fw::RewardedAdWillShowSignal>, rewardedAdWillShowSignal);
    HF_INJECT(std::shared_ptr<fw::RewardedAdClosedSignal>, rewardedAdClosedSignal);

    void Init();
    HF_POST_CONSTRUCT(Init);

    async::Promise<bool> ShowAd() override;
    bool IsAdReady() const override;
    bool IsAdPlaying() const override;

private:
    void OnClosed(async::Promise<bool> promise, bool watched);

    base::Subscription _readyEvent;
    async::Promise<bool> _pendingResult;
    bool _isAdPlaying = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
