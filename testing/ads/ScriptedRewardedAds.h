#pragma once
// ScriptedRewardedAds: a rewarded-ad service for tests. Readiness is a switch; each show is
// answered by the script of the reward's key (watched or skipped, at once or held until Finish),
// where the key is the one of the last RequestRewardedAdsSignal it observed (Observe). Keys
// without a script are watched at once. Every show is counted per key. Owned by the test.
#include "framework/services/platform/PlatformServices.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace adstest {

class ScriptedRewardedAds : public fw::IRewardedAds {
public:
    struct Script {
        bool watched = true;
        bool held = false; // answered only by Finish
    };

    bool ready = true;

    // Learns the key of each request from the signal (before the show command runs).
    void Observe(const std::shared_ptr<fw::RequestRewardedAdsSignal>& requests);
    void SetScript(const std::string& key, Script script) { scripts_[key] = script; }
    // Answers the held show.
    void Finish(bool watched);
    // The next show fails with an error (as when a video already plays).
    void FailNextShow() { failNext_ = true; }

    async::Promise<bool> ShowAd() override;
    bool IsAdReady() const override { return ready; }
    bool IsAdPlaying() const override { return pending_.has_value(); }

    int Shows(const std::string& key) const;
    const std::vector<std::string>& shownKeys() const { return shown_; }

private:
    std::map<std::string, Script> scripts_;
    std::string currentKey_;
    std::vector<std::string> shown_;
    std::optional<async::Promise<bool>> pending_;
    bool failNext_ = false;
};

} // namespace adstest
