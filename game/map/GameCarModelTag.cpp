/*
 * Registers the tag component with the engine; it has no behaviour of its own.
 */
#include "game/map/GameCarModelTag.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::GameCarModelTag)
