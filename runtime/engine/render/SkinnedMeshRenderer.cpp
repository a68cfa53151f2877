#include "runtime/engine/render/SkinnedMeshRenderer.h"

HF_REGISTER_COMPONENT(engine::SkinnedMeshRenderer)

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    auto it = blendWeights_.find(index);
    return it != blendWeights_.end() ? it->second : 0.0f;
}

void SkinnedMeshRenderer::BakeMesh(Mesh* mesh) const {
    if (mesh != nullptr) {
        mesh->Clear();
    }
}

} // namespace engine
