/*
 * Derives a sprite renderer's size and world box on request from the sprite and transform, so
 * neither needs refreshing when those change. Without a sprite or transform, the base class's
 * point-sized box is used.
 */
#include "runtime/engine/render/SpriteRenderer.h"

#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(engine::SpriteRenderer)

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (drawMode_ == SpriteDrawMode::Simple && sprite() != nullptr) {
        const Vector3 s = sprite()->bounds().size();
        return {s.x, s.y};
    }
    return size_;
}

Bounds SpriteRenderer::bounds() const {
    const Sprite* s = sprite();
    const Transform* t = transform();
    if (s == nullptr || t == nullptr) {
        return Renderer::bounds();
    }
    const Bounds local = s->bounds();
    const Vector3 e = local.extents();
    // The eight corners through the transform give the world box.
    Vector3 lo, hi;
    // The first corner seeds both limits, so the box isn't stretched to include their initial
    // values.
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks one axis's sign: i = 5 gives +x, -y, +z. Under rotation any corner
        // may be the outermost.
        const Vector3 corner =
            local.center() + Vector3((i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z);
        const Vector3 w = t->TransformPoint(corner);
        lo = first ? w : Vector3::Min(lo, w);
        hi = first ? w : Vector3::Max(hi, w);
        first = false;
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

} // namespace engine
