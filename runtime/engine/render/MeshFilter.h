#pragma once
// MeshFilter: the mesh a MeshRenderer of the same object draws. mesh and sharedMesh name the same
// mesh here (nothing deforms it). Owned like every component by the engine's registry.

#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
    HF_COMPONENT(MeshFilter, "engine::MeshFilter")
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter&) = default;

    Mesh* sharedMesh() const { return mesh_.get(); }
    void set_sharedMesh(Mesh* mesh) { mesh_ = mesh; }
    Mesh* mesh() const { return mesh_.get(); }
    void set_mesh(Mesh* mesh) { mesh_ = mesh; }

private:
    Ref<Mesh> mesh_;
};

} // namespace engine
