#pragma once
// LevelInfo: one level of the competition's level list: where its node sits on the level-select
// map and its tip. Owned by the level list.

#include "runtime/engine/math/Vector2.h"

#include <string>

namespace game {

struct LevelInfo {
    engine::Vector2 pos; // in the level-select map's UI units
    std::string Tip;
};

} // namespace game
