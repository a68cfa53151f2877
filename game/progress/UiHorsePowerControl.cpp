/*
 * Does nothing but register the UiHorsePowerControl component type with the engine.
 */
#include "game/progress/UiHorsePowerControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::UiHorsePowerControl)
