#include "game/store/GamePremiumWheelPopup.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::GamePremiumWheelPopup)
