#pragma once
// GameOpenAds: the app-open advertisement adapter. PreInit points the publisher SDK at the game's
// custom loading screen for app-open ads; Init, in the editor, plays a simulated app-open ad through
// the bridge's open-ads receiver (loading screen, shown, closed); on a device the SDK shows the ad
// itself and Init does nothing more. Each call is journalled by the SDK stand-in. Owned by the
// game module manager.

#include "runtime/engine/routines/Routine.h"

namespace platform {

class GameOpenAds {
public:
    static constexpr const char* CUSTOM_LOADING_SCREEN = "open_ads/CustomLoadingScreen";

    void PreInit();
    void Init();

private:
    static engine::Routine SimulateAdsCoro();
};

} // namespace platform
