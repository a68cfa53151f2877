#pragma once
// SatisfactionManager: the farm's satisfaction; a component on the start module's object, bound as a value in the game context. The engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class SatisfactionManager : public engine::MonoBehaviour {
    HF_COMPONENT(SatisfactionManager, "game::SatisfactionManager")
};

} // namespace game
