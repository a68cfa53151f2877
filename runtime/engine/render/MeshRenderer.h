#pragma once
// MeshRenderer: draws the mesh of its object's MeshFilter; here it holds the renderer settings.
// Owned like every component by the engine's registry.

#include "runtime/engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
    HF_COMPONENT(MeshRenderer, "engine::MeshRenderer")
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
};

} // namespace engine
