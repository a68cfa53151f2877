#include "game/progress/hud/UiCoinControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::UiCoinControl)
