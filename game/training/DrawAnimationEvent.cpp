/*
 * Registers the relay component with the engine; its behaviour is inline.
 */
#include "game/training/DrawAnimationEvent.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::DrawAnimationEvent)
