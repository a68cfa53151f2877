#pragma once
// LevelInfo: one level of the competition's level list: where its node sits on the level-select
// map, the layout of its track and its tip. Owned by the level list (LevelInfoConfig).

#include "game/core/TrackConfig.h"
#include "runtime/engine/math/Vector2.h"

#include <string>

namespace game {

struct LevelInfo {
    engine::Vector2 pos; // in the level-select map's UI units
    game::TrackConfig TrackConfig;
    std::string Tip;
};

} // namespace game
