/*
 * Registers MeshRenderer and computes its world box on each call from the sibling MeshFilter's
 * mesh and the transform, falling back to the base bounds when either is missing.
 */
#include "runtime/engine/render/MeshRenderer.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/MeshFilter.h"

HF_REGISTER_COMPONENT(engine::MeshRenderer)

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter != nullptr ? filter->sharedMesh() : nullptr;
    const Transform* t = transform();
    if (mesh == nullptr || t == nullptr) {
        return Renderer::bounds();
    }
    const Bounds local = mesh->bounds();
    const Vector3 e = local.extents();
    Vector3 lo, hi;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 gives +x, -y, +z. All eight corners are needed
        // because rotation can make any of them extreme.
        const Vector3 corner =
            local.center() + Vector3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
        const Vector3 w = t->TransformPoint(corner);
        lo = i == 0 ? w : Vector3::Min(lo, w);
        hi = i == 0 ? w : Vector3::Max(hi, w);
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

} // namespace engine
