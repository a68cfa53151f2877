/*
 * Registers MeshFilter with the component system; its accessors are inline.
 */
#include "runtime/engine/render/MeshFilter.h"

HF_REGISTER_COMPONENT(engine::MeshFilter)
