#pragma once
// GameOpenAds: the app-open advertisement adapter. PreInit points the publisher SDK at the game's
// custom loading screen for app-open ads; Init, in the editor, would start simulated ads and on a
// device does nothing (this build simulates none, so it only journals the call). Owned by the game
// module manager.

namespace platform {

class GameOpenAds {
public:
    static constexpr const char* CUSTOM_LOADING_SCREEN = "open_ads/CustomLoadingScreen";

    void PreInit();
    void Init();
};

} // namespace platform
