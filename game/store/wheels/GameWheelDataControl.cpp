#include "game/store/wheels/GameWheelDataControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::GameWheelDataControl)
