/*
 * Registers the component; its lookup by index is inline in the header.
 */
#include "game/ui/ComEntityHolder.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(game::ComEntityHolder)
