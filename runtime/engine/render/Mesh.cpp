/*
 * Hands new meshes to the headless renderer for ownership and derives the bounds from the
 * vertices, but only when RecalculateBounds is called.
 */
#include "runtime/engine/render/Mesh.h"

#include "runtime/engine/render/HeadlessRenderer.h"

namespace engine {

Mesh* Mesh::Create() {
    return HeadlessRenderer::Get().Own(std::make_unique<Mesh>());
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x values 2 and 6 give centre 4,
    // size 4.
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = Bounds();
}

} // namespace engine
