/*
 * Answers rewarded-ad shows by the script of the last requested key. ShowAd resolves at once or
 * parks its promise in pending_, which refuses further shows until Finish.
 */
#include "testing/ads/ScriptedRewardedAds.h"

#include <algorithm>

namespace adstest {

void ScriptedRewardedAds::Observe(const std::shared_ptr<fw::RequestRewardedAdsSignal>& requests) {
    if (requests) {
        requests->AddListener([this](const fw::GameElementData& reward) { currentKey_ = reward.key; });
    }
}

async::Promise<bool> ScriptedRewardedAds::ShowAd() {
    // A refused show is not added to shown_, and it uses up failNext_.
    if (failNext_ || pending_) {
        failNext_ = false;
        return async::Promise<bool>::Rejected("Attempted to show a rewarded video while a video is playing");
    }
    shown_.push_back(currentKey_);
    auto it = scripts_.find(currentKey_);
    const Script script = it == scripts_.end() ? Script{} : it->second;
    async::Promise<bool> promise;
    if (script.held) {
        pending_ = promise;
    } else {
        promise.Resolve(script.watched);
    }
    return promise;
}

void ScriptedRewardedAds::Finish(bool watched) {
    if (pending_) {
        async::Promise<bool> promise = *pending_;
        // Emptied before Resolve, so code run by the answer can start another show.
        pending_.reset();
        promise.Resolve(watched);
    }
}

int ScriptedRewardedAds::Shows(const std::string& key) const {
    return static_cast<int>(std::count(shown_.begin(), shown_.end(), key));
}

} // namespace adstest
