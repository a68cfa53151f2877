#pragma once
// IMirraAdsControl: the interstitial advertisement as the scene switch uses it: whether the player
// bought "no ads", and the advertisement routine with its two callbacks (shown, done). The store and
// ads layer implements it; the main controller holds the one in use (none: no interstitial).

#include "runtime/engine/routines/Routine.h"

#include <functional>

namespace studio {

class IMirraAdsControl {
public:
    virtual ~IMirraAdsControl() = default;
    // The store item NoAds is purchased.
    virtual bool IsNoAdsPurchased() = 0;
    // A frame-stepped routine that shows an interstitial; calls onShown when it appears and onDone
    // when it is over (either may never come).
    virtual engine::Routine ShowInterstitial(std::function<void()> onShown, std::function<void()> onDone) = 0;
};

} // namespace studio
