/*
 * Registers the horse-power bar; its counting and payment come from UiPowerBarBase.
 */
#include "game/progress/hud/UiHorsePowerControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::UiHorsePowerControl)
