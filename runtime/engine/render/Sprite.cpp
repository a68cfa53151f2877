/*
 * Builds sprites from a texture and a pixel rectangle, and works out their size in local units.
 * Create checks its input before anything is allocated, then passes ownership to the headless
 * renderer and returns a plain pointer.
 */
#include "runtime/engine/render/Sprite.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/render/HeadlessRenderer.h"
#include "runtime/engine/render/Texture2D.h"

namespace engine {

// Zero, negative or NaN pixelsPerUnit becomes 100, so bounds() can divide by it.
Sprite::Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : texture_(texture), rect_(rect), pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f), border_(border) {}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
    if (texture == nullptr) {
        Debug::LogError("Sprite.Create: no texture was given; pass the texture the sprite shows");
        return nullptr;
    }
    // Touching the edge is allowed: a rect ending at 64 fits a texture 64 wide.
    if (rect.x < 0.0f || rect.y < 0.0f || rect.width <= 0.0f || rect.height <= 0.0f ||
        rect.xMax() > static_cast<float>(texture->width()) ||
        rect.yMax() > static_cast<float>(texture->height())) {
        Debug::LogError("Sprite.Create: the rect " + rect.ToString() + " is outside texture '" +
                            texture->name() + "' (" + std::to_string(texture->width()) + " x " +
                            std::to_string(texture->height()) + ")",
                        texture);
        return nullptr;
    }
    auto sprite = std::make_unique<Sprite>(texture, rect, pivot, pixelsPerUnit, border);
    sprite->set_name(texture->name());
    return HeadlessRenderer::Get().Own(std::move(sprite));
}

Bounds Sprite::bounds() const {
    const Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.2f);
    // The pivot is the local origin. A 200 x 100 rect at 100 pixels per unit measures 2 x 1; with
    // pivot (0, 0) its centre is (1, 0.5).
    const Vector3 center((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0.0f);
    return Bounds(center, size);
}

} // namespace engine
