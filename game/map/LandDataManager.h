#pragma once
// LandDataManager: the land plots of the map and the greenhouse; a component on the start module's object, bound as a value in the game context. The engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class LandDataManager : public engine::MonoBehaviour {
    HF_COMPONENT(LandDataManager, "game::LandDataManager")
};

} // namespace game
