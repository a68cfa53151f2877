#pragma once
// Sprite: a rectangle of a texture with a pivot, as images and sprite renderers show it. An engine
// asset in the object registry: Resources owns sprites loaded from pictures (the whole picture,
// pivot at the centre), the engine's HeadlessRenderer those made with Create.

#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Bounds.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector4.h"
#include "runtime/engine/render/Texture2D.h"

namespace engine {

class Sprite : public Object {
public:
    Sprite() = default;
    // pivot is normalised (0..1 over the rect).
    Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f, Vector4 border = {});

    // A sprite owned by the current engine. A rect outside the texture is refused (logged, null).
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                          Vector4 border = {});

    std::string GetTypeName() const override { return "engine::Sprite"; }

    Texture2D* texture() const { return texture_.get(); }
    // In pixels of the texture.
    Rect rect() const { return rect_; }
    Rect textureRect() const { return rect_; }
    // In pixels from the rect's bottom-left corner, as the original reports it.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Left, bottom, right, top in pixels (nine-slicing).
    Vector4 border() const { return border_; }
    // In local units: the rect over pixelsPerUnit, placed by the pivot; 0.2 deep.
    Bounds bounds() const;
    bool packed() const { return false; }

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
};

} // namespace engine
