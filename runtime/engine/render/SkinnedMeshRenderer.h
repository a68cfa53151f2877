#pragma once
// SkinnedMeshRenderer: a mesh deformed by bones. Nothing is skinned here: it holds its mesh, bones
// and blend-shape weights, and BakeMesh hands out the mesh's rest pose (its vertices and bounds). Owned like every component by
// the engine's registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Mesh.h"
#include "runtime/engine/render/Renderer.h"

#include <map>
#include <vector>

namespace engine {

class SkinnedMeshRenderer : public Renderer {
    HF_COMPONENT(SkinnedMeshRenderer, "engine::SkinnedMeshRenderer")
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;

    Mesh* sharedMesh() const { return mesh_.get(); }
    void set_sharedMesh(Mesh* mesh) { mesh_ = mesh; }
    Transform* rootBone() const { return rootBone_.get(); }
    void set_rootBone(Transform* bone) { rootBone_ = bone; }
    const std::vector<Ref<Transform>>& bones() const { return bones_; }
    void set_bones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void set_updateWhenOffscreen(bool value) { updateWhenOffscreen_ = value; }

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight) { blendWeights_[index] = weight; }

    // Replaces `mesh` by the shared mesh's vertices and bounds (the pose, as no bone moves them);
    // empty without a shared mesh. Null is ignored.
    void BakeMesh(Mesh* mesh) const;

private:
    Ref<Mesh> mesh_;
    Ref<Transform> rootBone_;
    std::vector<Ref<Transform>> bones_;
    std::map<int, float> blendWeights_;
    bool updateWhenOffscreen_ = false;
};

} // namespace engine
