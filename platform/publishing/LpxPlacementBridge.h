#pragma once
// LpxPlacementBridge: the publishing providers' road to the publisher SDK's full-screen placements
// (interstitials, the cross-promotion, the promotion stand and rewarded videos) and to its music
// pause. The location manager and the rewarded-ad provider talk only to this class; the installed
// implementation forwards to the SDK facades, and without one every placement answers the facades'
// defaults (never ready, never shown, no callback). One instance per engine world (Current), which
// the program or a test may replace with Install; main thread only.
//
// The music pause counts callers: the game mutes as soon as any placement pauses and unmutes only
// when every caller that paused has resumed.
#include "runtime/inject/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

enum class LpxPlacement { Interstitials = 0, CrossPromotion = 1, Promotion = 2, RewardedAds = 3 };

// Who asks for the music pause.
enum class LpxMusicCaller { INTERSTITIAL = 0, REWARDED_ADS = 1, BANNERS = 2, OPEN_ADS = 3, REWARDED_INTER = 4 };

class LpxPlacementBridge {
public:
    // Called with the "rewarded" flag (for the other placements: whether it was shown and closed).
    using CloseCallback = std::function<void(bool)>;

    virtual ~LpxPlacementBridge() = default;

    virtual bool IsReady(LpxPlacement placement) const;
    // Asks the SDK to show the placement at the location. True: onClosed runs once when the SDK
    // reports the close. False (refused): onClosed has already run, with false.
    virtual bool Show(LpxPlacement placement, const std::string& location, CloseCallback onClosed);

    // Records the caller's pause flag and raises pauseGameMusicEvent when the game must change.
    void PauseGameMusic(bool paused, LpxMusicCaller caller);
    bool IsMusicPaused() const;

    // A readiness report of the SDK for a placement.
    inject::Signal<LpxPlacement, bool> readyEvent;
    // True: mute the game's music; false: every caller resumed.
    inject::Signal<bool> pauseGameMusicEvent;

    // The bridge of the current engine world (the default, SDK-less one unless installed).
    static std::shared_ptr<LpxPlacementBridge> Current();
    static void Install(std::shared_ptr<LpxPlacementBridge> bridge);

private:
    std::map<LpxMusicCaller, bool> _musicPauses;
};

const char* LpxMusicCallerName(LpxMusicCaller caller);

} // namespace platform
