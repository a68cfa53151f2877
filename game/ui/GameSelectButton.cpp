/*
 * Registers the button component, whose behaviour comes from its header and base class.
 */
#include "game/ui/GameSelectButton.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::GameSelectButton)
