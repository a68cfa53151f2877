#pragma once
// AdjustToBannersHeightView: keeps an interface element clear of the banner: while banners show,
// the element sits the banner's height (a fraction of the screen) above where it started; when they
// hide it returns to its starting height. Repositions at start and on every banner shown or hidden
// signal. A main-context view; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/platform/PlatformServices.h"

#include <memory>
#include <string>

namespace platform {

class AdjustToBannersHeightView : public fw::MainView {
    HF_COMPONENT(AdjustToBannersHeightView, "platform::AdjustToBannersHeightView")
    HF_INJECTABLE(AdjustToBannersHeightView, fw::MainView);

public:
    AdjustToBannersHeightView() = default;
    AdjustToBannersHeightView(const AdjustToBannersHeightView& other) : fw::MainView(other) {}

    HF_INJECT(std::shared_ptr<fw::IBannerAds>, bannerAds);
    HF_INJECT(std::shared_ptr<fw::BannerAdsShownSignal>, bannerAdsShownSignal);
    HF_INJECT(std::shared_ptr<fw::BannerAdsHiddenSignal>, bannerAdsHiddenSignal);

    void Start() override;
    // Puts the element at its starting height, raised by the banner while banners show.
    void Reposition();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void LogPosition(const std::string& stage);

    float _startY = 0;
    bool _started = false;
    inject::ListenerId _shownListener = 0;
    inject::ListenerId _hiddenListener = 0;
};

} // namespace platform
