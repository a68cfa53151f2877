/*
 * Registers the drag component with the engine; its handlers are inline.
 */
#include "game/ui/ComUiDragOperationControl.h"

#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::ComUiDragOperationControl)
