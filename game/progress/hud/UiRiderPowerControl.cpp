/*
 * Registers the rider-power bar; its counting and payment come from UiPowerBarBase.
 */
#include "game/progress/hud/UiRiderPowerControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::UiRiderPowerControl)
