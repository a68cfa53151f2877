#pragma once
// LMKOpenAds: the app-open ad facade of the publisher SDK bridge: the loading screen the SDK asks
// for while it prepares an app-open ad (a custom resource when one was set, else the default) and
// the event raised when the ad has finished. Static; state per engine world.

#include "runtime/base/Event.h"

#include <string>

namespace platform {

// How the app-open ad ended, as the SDK reports it ("result").
struct OpenAdsCloseResult {
    int result = 0;
};

class LMKOpenAds {
public:
    static constexpr const char* kDefaultLoadingScreen = "Prefabs/LMKOpenAdsLoadingScreenCanvas";

    static void SetCustomLoadingScreen(const std::string& resourcePath);
    static const std::string& CustomLoadingScreen();
    static bool showingLoadingScreen();

    static void ShowLoadingScreen();
    static void CloseLoadingScreen();
    static void NotifyOpenAdsHasFinished(const OpenAdsCloseResult& result);

    static base::Event<const OpenAdsCloseResult&>& OnShowingOpenAdsHasFinished();
};

} // namespace platform
