#pragma once
// GameWheelDataControl: the spin wheels' data; a component on the start module's object, bound as a value in the game context. The engine owns it.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class GameWheelDataControl : public engine::MonoBehaviour {
    HF_COMPONENT(GameWheelDataControl, "game::GameWheelDataControl")
};

} // namespace game
