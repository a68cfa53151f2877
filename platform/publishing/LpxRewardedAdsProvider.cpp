/*
 * Runs one rewarded video at a time and ties its promise, playing flag and signals together.
 * ShowAd passes a copy of the pending promise to the SDK callback, and OnClosed resets the state,
 * signals the close and settles that copy. The callback may run inside the Show call itself, so
 * ShowAd looks at the promise afterwards to learn whether the video is still open.
 */
#include "platform/publishing/LpxRewardedAdsProvider.h"

#include "runtime/inject/TypeRegistry.h"

HF_REGISTER_BINDING_TYPE(fw::IRewardedAds, platform::LpxRewardedAdsProvider, "IRewardedAds", "LpxRewardedAdsProvider");

#include "platform/publishing/LMKRewardedAds.h"
#include "runtime/engine/core/Debug.h"

namespace platform {

void LpxRewardedAdsProvider::Init() {
    _readyEvent = LMKRewardedAds::ReadyEvent().SubscribeScoped([this](bool ready) {
        if (rewardedAdReadySignal) {
            rewardedAdReadySignal->Dispatch(ready);
        }
    });
}

bool LpxRewardedAdsProvider::IsAdReady() const {
    return LMKRewardedAds::IsReady();
}

bool LpxRewardedAdsProvider::IsAdPlaying() const {
    engine::Debug::Log(std::string("LpxRewardedAdsProvider.IsAdPlaying:") +
                       (_isAdPlaying ? "True" : "False"));
    return _isAdPlaying;
}

async::Promise<bool> LpxRewardedAdsProvider::ShowAd() {
    engine::Debug::Log("LpxRewardedAdsProvider.ShowAd");
    if (_isAdPlaying) {
        // The playing video's promise belongs to its caller; this caller learns of the clash alone.
        return async::Promise<bool>::Rejected(kPlayingError);
    }
    async::Promise<bool> promise = _pendingResult;
    std::weak_ptr<bool> alive = _alive;
    const bool shown =
        LMKRewardedAds::Show("rv", LMKRewardedAds::ResultCallback([this, alive, promise](bool watched) {
                                 // With the provider gone its members must not be touched, but the
                                 // caller still gets the result through the captured promise.
                                 if (alive.expired()) {
                                     promise.Resolve(watched);
                                     return;
                                 }
                                 OnClosed(promise, watched);
                             }));
    // When the SDK closes within Show, OnClosed has already settled the promise; testing for
    // Pending keeps the flag from being raised for a finished video, and the will-show signal from
    // being sent.
    _isAdPlaying = shown && promise.CurState() == async::PromiseState::Pending;
    if (_isAdPlaying && rewardedAdWillShowSignal) {
        rewardedAdWillShowSignal->Dispatch();
    }
    return promise;
}

void LpxRewardedAdsProvider::OnClosed(async::Promise<bool> promise, bool watched) {
    engine::Debug::Log(
        std::string("LpxRewardedAdsProvider.onRewardedAdDidClosedWithResultEvent - Ad watched:") +
        (watched ? "True" : "False"));
    // The state is reset before the signal and the promise, so a listener that calls ShowAd passes
    // the playing check and receives the fresh promise.
    _pendingResult = async::Promise<bool>();
    _isAdPlaying = false;
    if (rewardedAdClosedSignal) {
        rewardedAdClosedSignal->Dispatch(watched);
    }
    promise.Resolve(watched);
}

} // namespace platform
