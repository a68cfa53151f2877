/*
 * Registers the button as an engine component; its behaviour comes from GameUINormalButton.
 */
#include "game/care/ActivityItemButton.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::ActivityItemButton)
