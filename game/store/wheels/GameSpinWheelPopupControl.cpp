#include "game/store/wheels/GameSpinWheelPopupControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::GameSpinWheelPopupControl)
