/*
 * Looks up blend-shape weights and copies the shared mesh's vertices and bounds into a mesh the
 * caller supplies.
 */
#include "runtime/engine/render/SkinnedMeshRenderer.h"

HF_REGISTER_COMPONENT(engine::SkinnedMeshRenderer)

namespace engine {

// Uses find rather than operator[], so reading an unset index gives 0 without adding an entry.
float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    auto it = blendWeights_.find(index);
    return it != blendWeights_.end() ? it->second : 0.0f;
}

void SkinnedMeshRenderer::BakeMesh(Mesh* mesh) const {
    if (mesh == nullptr) {
        return;
    }
    mesh->Clear();
    if (const Mesh* shared = sharedMesh()) {
        mesh->set_vertices(shared->vertices());
        mesh->set_bounds(shared->bounds());
    }
}

} // namespace engine
