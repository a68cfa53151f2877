#pragma once
// LpxBannerAdsProvider: banner ads over the publisher SDK. The SDK offers no banner service yet, so
// nothing reports a banner height and banners never become active; OnBannerStatusChanged is where
// such a service would feed the height (below 1 pixel: hidden). Show and Hide hand out the current
// promise of each kind, which a status change settles and replaces. Bound as IBannerAds, one
// instance shared by every context; main thread only.
#include "framework/services/platform/PlatformServices.h"
#include "runtime/inject/Injectable.h"

namespace platform {

class LpxBannerAdsProvider : public fw::IBannerAds {
    HF_INJECTABLE(LpxBannerAdsProvider);

public:
    HF_INJECT(std::shared_ptr<fw::BannerAdsShownSignal>, _bannerAdsShownSignal);
    HF_INJECT(std::shared_ptr<fw::BannerAdsHiddenSignal>, _bannerAdsHiddenSignal);
    HF_INJECT(std::shared_ptr<fw::BannerAdsWillDisplaySignal>, _bannerAdsWillDisplaySignal);
    HF_INJECT(std::shared_ptr<fw::BannerAdsClosedSignal>, _bannerAdsClosedSignal);

    std::shared_ptr<fw::BannerAdsShownSignal> bannerAdsShownSignal() const override {
        return _bannerAdsShownSignal;
    }
    std::shared_ptr<fw::BannerAdsHiddenSignal> bannerAdsHiddenSignal() const override {
        return _bannerAdsHiddenSignal;
    }
    std::shared_ptr<fw::BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() const override {
        return _bannerAdsWillDisplaySignal;
    }
    std::shared_ptr<fw::BannerAdsClosedSignal> bannerAdsClosedSignal() const override {
        return _bannerAdsClosedSignal;
    }
    bool IsShowing() const override { return _isShowingBanners; }
    async::Promise<> Show() override;
    async::Promise<> Hide() override;
    bool IsAlignedToTop() const override { return false; }
    float GetAdHeight() const override { return 0; }
    float GetAdHeightInPercentage() const override;
    bool IsActive() const override { return _isActive; }

    // The banner service's report of the banner height in pixels.
    void OnBannerStatusChanged(float heightPixels);
    void OnBannerFullScreenOpened();
    void OnBannerFullScreenClosed();

private:
    async::Promise<> _showPromise;
    async::Promise<> _hidePromise;
    bool _isActive = false;
    bool _isShowingBanners = false;
};

} // namespace platform
