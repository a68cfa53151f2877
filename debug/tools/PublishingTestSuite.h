#pragma once
// PublishingTestSuite: shows the publisher's ad placements (session start, rewarded video,
// interstitial, banner, more apps). Each case's readiness is taken once, when the suite is built:
// an ad that becomes ready later needs the suite to be opened again.
#include "debug/tools/TestSuite.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>

namespace debugtools {

class PublishingTestSuite : public TestSuite {
    HF_INJECTABLE(PublishingTestSuite, TestSuite);

public:
    HF_INJECT(std::shared_ptr<fw::IRewardedAds>, rewardedAds);
    HF_INJECT(std::shared_ptr<fw::ILocationManager>, locationManager);
    HF_INJECT(std::shared_ptr<fw::IBannerAds>, bannerAds);
    HF_INJECT(std::shared_ptr<fw::RequestAppShelfSignal>, requestAppShelfSignal);
    HF_INJECT(std::shared_ptr<fw::RequestInterstitialSignal>, requestInterstitialSignal);
    HF_INJECT(std::shared_ptr<fw::InterstitialDoneSignal>, interstitialDoneSignal);

    void Init();
    HF_POST_CONSTRUCT(Init);
};

} // namespace debugtools
