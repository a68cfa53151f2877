/*
 * Does nothing but register the UiDiamondControl component type with the engine.
 */
#include "game/progress/UiDiamondControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::UiDiamondControl)
