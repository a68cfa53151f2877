/*
 * Moves the element between two heights worked out from the position it had at Start. Start
 * records that height and repositions once; after that the shown and hidden signals lead to the
 * same Reposition, which asks the banner service for the current state and does not rely on which
 * signal came.
 */
#include "platform/publishing/AdjustToBannersHeightView.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(platform::AdjustToBannersHeightView)

namespace platform {

void AdjustToBannersHeightView::Start() {
    fw::MainView::Start();
    _startY = transform()->position().y;
    _started = true;
    LogPosition("original");
    // A banner may already be showing, in which case no further shown signal need come.
    Reposition();
}

void AdjustToBannersHeightView::AddListeners() {
    if (bannerAdsShownSignal) {
        _shownListener = bannerAdsShownSignal->AddListener([this] { Reposition(); });
    }
    if (bannerAdsHiddenSignal) {
        _hiddenListener = bannerAdsHiddenSignal->AddListener([this] { Reposition(); });
    }
}

void AdjustToBannersHeightView::RemoveListeners() {
    if (bannerAdsShownSignal) {
        bannerAdsShownSignal->RemoveListener(_shownListener);
    }
    if (bannerAdsHiddenSignal) {
        bannerAdsHiddenSignal->RemoveListener(_hiddenListener);
    }
    _shownListener = _hiddenListener = 0;
}

void AdjustToBannersHeightView::Reposition() {
    // A signal that arrives before Start would otherwise move the element to height 0, the initial
    // value of _startY.
    if (!_started) {
        return;
    }
    LogPosition("before");
    engine::Vector3 position = transform()->position();
    // Counts from the starting height, not the current one, so repeated shown signals do not add
    // up. With a fraction of 0.1 and a screen 1920 high, the element sits 192 above its start each
    // time.
    position.y = _startY;
    if (bannerAds && bannerAds->IsShowing()) {
        position.y += bannerAds->GetAdHeightInPercentage() * static_cast<float>(engine::Screen::height());
    }
    transform()->set_position(position);
    LogPosition("after");
}

void AdjustToBannersHeightView::LogPosition(const std::string& stage) {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return;
    }
    const engine::Vector3 p = transform()->position();
    engine::Debug::Log(base::Format("adjust to banner - {0} ; position {1} : ({2},{3},{4})",
                                    gameObject()->name(), stage, p.x, p.y, p.z));
}

} // namespace platform
