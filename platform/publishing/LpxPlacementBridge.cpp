/*
 * Gives the default answers for placements and keeps the music pause for whichever bridge is
 * installed. Pauses are held as one flag per caller, and the event is raised from the combined
 * state. The current bridge lives in per-world storage and is created with it, so Current has one
 * to return before any Install.
 */
#include "platform/publishing/LpxPlacementBridge.h"

#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace platform {

namespace {

struct BridgeWorld {
    std::shared_ptr<LpxPlacementBridge> bridge = std::make_shared<LpxPlacementBridge>();
};

} // namespace

const char* LpxMusicCallerName(LpxMusicCaller caller) {
    switch (caller) {
    case LpxMusicCaller::INTERSTITIAL:
        return "INTERSTITIAL";
    case LpxMusicCaller::REWARDED_ADS:
        return "REWARDED_ADS";
    case LpxMusicCaller::BANNERS:
        return "BANNERS";
    case LpxMusicCaller::OPEN_ADS:
        return "OPEN_ADS";
    case LpxMusicCaller::REWARDED_INTER:
        return "REWARDED_INTER";
    }
    return "UNKNOWN";
}

bool LpxPlacementBridge::IsReady(LpxPlacement) const {
    return false;
}

bool LpxPlacementBridge::Show(LpxPlacement, const std::string&, CloseCallback) {
    return false;
}

void LpxPlacementBridge::PauseGameMusic(bool paused, LpxMusicCaller caller) {
    _musicPauses[caller] = paused;
    for (const auto& [who, flag] : _musicPauses) {
        engine::Debug::Log(std::string("LMKSoundMgr::PauseGameMusic: current music pause dictionary entry :: ") +
                           LpxMusicCallerName(who) + ", " + (flag ? "True" : "False"));
    }
    // Every pause is dispatched, even when already muted, but a resume only when no flag is left.
    // If INTERSTITIAL and REWARDED_ADS both pause, the first resume is silent and the second
    // dispatches false.
    if (paused || !IsMusicPaused()) {
        pauseGameMusicEvent.Dispatch(paused);
    }
}

bool LpxPlacementBridge::IsMusicPaused() const {
    for (const auto& [who, flag] : _musicPauses) {
        if (flag) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<LpxPlacementBridge> LpxPlacementBridge::Current() {
    return studio::detail::World<BridgeWorld>().bridge;
}

void LpxPlacementBridge::Install(std::shared_ptr<LpxPlacementBridge> bridge) {
    // Null puts a fresh default bridge in place. Subscriptions made on the previous bridge's
    // signals do not move to the new one.
    studio::detail::World<BridgeWorld>().bridge =
        bridge ? std::move(bridge) : std::make_shared<LpxPlacementBridge>();
}

} // namespace platform
