#include "game/training/SelectPathItemEnableControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::SelectPathItemEnableControl)
