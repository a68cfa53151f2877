#include "runtime/engine/render/MeshRenderer.h"

HF_REGISTER_COMPONENT(engine::MeshRenderer)
