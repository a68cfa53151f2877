// Native messages of the publisher SDK are outside input: any text, sent to any receiver under any
// message name, must be parsed or dropped with a log line; nothing may crash. The first byte picks
// the receiver and message; the rest is the message text.

#include "platform/publishing/AnalyticsDelegate.h"
#include "platform/publishing/CDPDelegate.h"
#include "platform/publishing/InterstitialsDelegate.h"
#include "platform/publishing/LMKJson.h"
#include "platform/publishing/OpenAdsDelegate.h"
#include "platform/publishing/PrivacySettingsDelegate.h"
#include "platform/publishing/RewardedAdsDelegate.h"
#include "runtime/engine/core/Debug.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    static platform::RewardedAdsDelegate rewarded;
    static platform::InterstitialsDelegate interstitials;
    static platform::AnalyticsDelegate analytics;
    static platform::PrivacySettingsDelegate privacy;
    static platform::CDPDelegate crossDevice;
    static platform::OpenAdsDelegate openAds;
    struct Target {
        sdk::PublisherMessageReceiver* receiver;
        const char* method;
    };
    static const Target targets[] = {
        {&rewarded, "OnRewardedAdsClosed"},         {&rewarded, "OnRewardedAdsReady"},
        {&interstitials, "OnInterstitialLoaded"},   {&analytics, "OnDDNALogEventCalled"},
        {&analytics, "OnGotGeoCode"},               {&analytics, "onRemoteFetchCompleted"},
        {&privacy, "OnRemoteConsentModeReady"},     {&crossDevice, "OnCDPStoreChange"},
        {&crossDevice, "OnCDPUpdate"},              {&openAds, "OnOpenAdClosed"},
    };
    const Target& target = targets[data[0] % (sizeof(targets) / sizeof(targets[0]))];
    target.receiver->OnPublisherMessage(target.method, text);
    (void)platform::LMKJson::Deserialize(text);
    return 0;
}
