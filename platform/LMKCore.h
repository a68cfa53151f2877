#pragma once
// LMKCore: the core facade of the publisher SDK bridge. Setup (once per process, by the start
// chain's SDK set-up) creates the persistent message object "LMPluginsGameObject" with the
// receivers that parse the SDK's messages, starts the native SDK and the billing agent. The core
// also owns the music-pause bookkeeping of the ad receivers and the core events. Static; the state
// lives per engine world (a new engine is a new process). On the device the core talks to the
// publisher SDK stand-in (runtime/sdk/PublisherSdk.h); off the device it answers as the editor
// does. Without an implementation every query answers its default (false, 0).

#include "runtime/base/Event.h"

#include <cstdint>
#include <string>

namespace platform {

// Which ad kind asks the game's music to pause or resume.
enum class Caller : std::int32_t {
    INTERSTITIAL = 0,
    REWARDED_ADS = 1,
    BANNERS = 2,
    OPEN_ADS = 3,
    REWARDED_INTER = 4
};
const char* CallerName(Caller caller);

// Which publisher services this build includes ("lmkIncludedServices"); all when the asset is absent.
struct IncludedServices {
    bool appsFlyer = true;
    bool analytics = true;
    bool banners = true;
    bool interstitials = true;
    bool rvs = true;
    bool crashTool = true;
    bool privacySettings = true;
    bool rateUs = true;
    bool openAds = true;
    bool rvInter = true;
    bool promotion = true;
    bool facebook = true;
};

class LMKCore {
public:
    static constexpr const char* kObjectName = "LMPluginsGameObject";
    static constexpr const char* kIncludedServicesAsset = "lmkIncludedServices";

    // Sets the bridge up; a second call only logs a warning.
    static void Setup();
    static bool IsInitialized();

    static bool OnBackPressed();
    static bool IsConnectedToTheInternet();
    static bool IsRemoteConfigExistAndEnabled();
    // The SDK's count of the player's sessions.
    static int GetSessionNumber();
    // Do nothing on this platform.
    static void AskForIDFA() {}
    static void RefuseToAskForIDFA() {}
    static void ReportIAPToConversion() {}
    static bool ShouldAskForIDFA() { return false; }

    // The included-services settings; null when the asset is absent (every service included). Loaded
    // by Setup, or on first use.
    static const IncludedServices* GetIncludedServices();
    // True when the service counts as included: the asset is absent or its flag is set.
    static bool Includes(bool IncludedServices::*flag);

    // Whether the facades talk to the native SDK (a phone platform) rather than the simulated one.
    static bool OnDevice();

    // Records the caller's pause flag; raises PauseGameMusicEvent(true) on any pause and (false)
    // only once no caller is left paused.
    static void PauseGameMusic(bool paused, Caller caller);
    static bool IsMusicPausedBy(Caller caller);

    static base::Event<bool>& PauseGameMusicEvent();
    static base::Event<>& OnNewLMKSessionEvent();
    static base::Event<bool>& OnShouldAskForIDFA();
    static base::Event<>& OnRemoteConfigUpdateEvent();
    static base::Event<>& OnPopupShownEvent();
    static base::Event<>& OnPopupClosedEvent();
    static base::Event<bool>& OnApplicationFocusEvent();
    static base::Event<bool>& OnApplicationPauseEvent();
};

} // namespace platform
