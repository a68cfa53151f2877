#include "game/progress/hud/UiDiamondControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::UiDiamondControl)
