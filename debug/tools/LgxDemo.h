#pragma once
// LgxDemo: a demonstration screen of the publisher framework's services for testers: its buttons
// show and hide the banner, ask for an interstitial at the default placement and buy the no-ads
// item. Each button asks the global debug switch when pressed. Owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/LpxSignals.h"
#include "framework/services/platform/PlatformServices.h"
#include "framework/services/store/IStoreManager.h"

#include <memory>

namespace debugtools {

class LgxDemo : public fw::GameView {
    HF_COMPONENT(LgxDemo, "debugtools::LgxDemo")
    HF_INJECTABLE(LgxDemo, fw::GameView);

public:
    static constexpr const char* kNoAdsItem = "NoAds";

    LgxDemo() = default;
    LgxDemo(const LgxDemo& other) : fw::GameView(other) {}

    HF_INJECT(std::shared_ptr<fw::IBannerAds>, bannersAds);
    HF_INJECT(std::shared_ptr<fw::RequestInterstitialSignal>, requestInterstitialSignal);
    HF_INJECT(std::shared_ptr<fw::IStoreManager>, storeManager);

    void ShowBanners();
    void HideBanners();
    void ShowInterstitial();
    void PurchaseRemoveAds();

private:
    static bool Allowed(const char* operation);
};

} // namespace debugtools
