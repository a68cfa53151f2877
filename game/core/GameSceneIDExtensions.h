#pragma once
// GameSceneIDExtensions: the game's names of the scene ids, for the scene switch and analytics.
// Only the cover page and the map have names; every other id is "null" (and no analytics name).

#include "studio/core/scenes/MirraSceneID.h"

#include <string>
#include <string_view>

namespace game {

class GameSceneIDExtensions {
public:
    // "CoverPage", "MainScreen", else "null".
    static std::string GetSceneName(studio::MirraSceneID id);
    // "CoverPage", "MainScreen", else empty.
    static std::string GetFlurrySceneName(studio::MirraSceneID id);
    // The lowest id whose name equals the name in any letter case; None when none does ("null"
    // gives None, the lowest id named so).
    static studio::MirraSceneID GetSceneID(std::string_view name);
};

} // namespace game
