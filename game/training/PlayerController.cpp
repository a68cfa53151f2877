/*
 * Registers the component type with the engine; no behaviour lives here.
 */
#include "game/training/PlayerController.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::PlayerController)
