/*
 * Plays placements from memory: readiness is set by hand, Show records the request and keeps its
 * callback, and Close later runs it. Each placement can be open once at a time, and its music
 * pause lasts from Show to Close.
 */
#include "platform/publishing/LpxSimulatedPlacements.h"

#include <optional>

namespace platform {

namespace {

std::optional<LpxMusicCaller> MusicCallerOf(LpxPlacement placement) {
    switch (placement) {
    case LpxPlacement::Interstitials:
    case LpxPlacement::CrossPromotion:
        return LpxMusicCaller::INTERSTITIAL;
    case LpxPlacement::RewardedAds:
        return LpxMusicCaller::REWARDED_ADS;
    // The promotion stand has no music caller, so showing it leaves the music alone.
    case LpxPlacement::Promotion:
        break;
    }
    return std::nullopt;
}

} // namespace

void LpxSimulatedPlacements::SetReady(LpxPlacement placement, bool ready) {
    _ready[placement] = ready;
    readyEvent.Dispatch(placement, ready);
}

bool LpxSimulatedPlacements::IsReady(LpxPlacement placement) const {
    auto it = _ready.find(placement);
    return it != _ready.end() && it->second;
}

bool LpxSimulatedPlacements::Show(LpxPlacement placement, const std::string& location, CloseCallback onClosed) {
    // A placement that is already open is refused as well, which protects its stored callback from
    // being overwritten.
    const bool refused = !IsReady(placement) || _refusing[placement] || _open.count(placement) != 0;
    if (refused) {
        if (onClosed) {
            onClosed(false);
        }
        return false;
    }
    _shows.push_back({placement, location});
    _open[placement] = std::move(onClosed);
    if (auto caller = MusicCallerOf(placement)) {
        PauseGameMusic(true, *caller);
    }
    return true;
}

bool LpxSimulatedPlacements::Close(LpxPlacement placement, bool rewarded) {
    auto it = _open.find(placement);
    if (it == _open.end()) {
        return false;
    }
    // Moved out and erased first, so the callback can show the same placement again without being
    // refused as open.
    CloseCallback callback = std::move(it->second);
    _open.erase(it);
    if (auto caller = MusicCallerOf(placement)) {
        PauseGameMusic(false, *caller);
    }
    if (callback) {
        // Only rewarded videos pass the rewarded argument on; the others report true for any
        // close.
        callback(placement == LpxPlacement::RewardedAds ? rewarded : true);
    }
    return true;
}

} // namespace platform
