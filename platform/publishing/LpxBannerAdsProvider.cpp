/*
 * Turns reported banner heights into state, settled promises and signals. Show and Hide only log
 * and return the current promise; OnBannerStatusChanged settles it and then dispatches the
 * matching signal, so the promise is resolved before the listeners run. The full-screen callbacks
 * just pass on their signals and leave the state alone.
 */
#include "platform/publishing/LpxBannerAdsProvider.h"

#include "runtime/inject/TypeRegistry.h"

HF_REGISTER_BINDING_TYPE(fw::IBannerAds, platform::LpxBannerAdsProvider, "IBannerAds", "LpxBannerAdsProvider");

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"

#include <fmt/format.h>

namespace platform {

async::Promise<> LpxBannerAdsProvider::Show() {
    engine::Debug::Log("LpxBannerAdsProvider: showing banner ads");
    return _showPromise;
}

async::Promise<> LpxBannerAdsProvider::Hide() {
    engine::Debug::Log("LpxBannerAdsProvider: hiding banner ads");
    return _hidePromise;
}

float LpxBannerAdsProvider::GetAdHeightInPercentage() const {
    const float dpi = engine::Screen::dpi();
    // 160 dpi is scale 1, so a 320 dpi screen gives 2; the fraction still comes out as 0 while
    // bannerHeight is 0.
    const float scale = dpi / 160.0f;
    const float bannerHeight = 0.0f; // no banner service reports a height
    const int screenHeight = engine::Screen::height();
    const float fraction = screenHeight > 0 ? scale * bannerHeight / static_cast<float>(screenHeight) : 0.0f;
    engine::Debug::Log(
        fmt::format(" ScreenDPI: {} BannerScale: {} Banner Height: {} Screen Height: {} Banner "
                    "Percent:  {}",
                    dpi, scale, bannerHeight, screenHeight, fraction));
    return fraction;
}

void LpxBannerAdsProvider::OnBannerStatusChanged(float heightPixels) {
    // A height of 0 or 0.5 counts as hidden, exactly 1 as shown.
    if (heightPixels < 1.0f) {
        _isActive = false;
        // The member gets a fresh promise before the old one settles, so a continuation that calls
        // Hide during Resolve waits for the next hiding instead of receiving a promise already
        // resolved.
        async::Promise<> hidden = _hidePromise;
        _hidePromise = async::Promise<>();
        hidden.Resolve();
        if (_bannerAdsHiddenSignal) {
            _bannerAdsHiddenSignal->Dispatch();
        }
        return;
    }
    _isActive = true;
    _isShowingBanners = true;
    async::Promise<> shown = _showPromise;
    _showPromise = async::Promise<>();
    shown.Resolve();
    if (_bannerAdsShownSignal) {
        _bannerAdsShownSignal->Dispatch();
    }
}

void LpxBannerAdsProvider::OnBannerFullScreenOpened() {
    if (_bannerAdsWillDisplaySignal) {
        _bannerAdsWillDisplaySignal->Dispatch();
    }
}

void LpxBannerAdsProvider::OnBannerFullScreenClosed() {
    if (_bannerAdsClosedSignal) {
        _bannerAdsClosedSignal->Dispatch();
    }
}

} // namespace platform
