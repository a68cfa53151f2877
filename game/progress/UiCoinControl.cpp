/*
 * Does nothing but register the UiCoinControl component type with the engine.
 */
#include "game/progress/UiCoinControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::UiCoinControl)
