/*
 * Registers Light as a component; its accessors are inline in the header.
 */
#include "runtime/engine/render/Light.h"

HF_REGISTER_COMPONENT(engine::Light)
