/*
 * Registers Projector with the component system; its accessors are inline.
 */
#include "runtime/engine/render/Projector.h"

HF_REGISTER_COMPONENT(engine::Projector)
