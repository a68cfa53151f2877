#pragma once
// MeshRenderer: draws the mesh of its object's MeshFilter; here it holds the renderer settings and
// reports the mesh's bounds in world space. Owned like every component by the engine's registry.

#include "runtime/engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
    HF_COMPONENT(MeshRenderer, "engine::MeshRenderer")
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    // The box around the MeshFilter's mesh bounds through the transform; a point without a mesh.
    Bounds bounds() const override;
};

} // namespace engine
