/*
 * Registers the component; its behaviour is in the header's inline accessors.
 */
#include "runtime/engine/ui/LayoutElement.h"

HF_REGISTER_COMPONENT(engine::LayoutElement)
