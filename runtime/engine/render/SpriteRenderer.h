#pragma once
// SpriteRenderer: shows a sprite in the world, tinted and flipped. Holds its values; bounds follow
// the sprite and the transform. Owned like every component by the engine's registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Color.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
    HF_COMPONENT(SpriteRenderer, "engine::SpriteRenderer")
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    Sprite* sprite() const { return sprite_.get(); }
    void set_sprite(Sprite* sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void set_flipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void set_flipY(bool v) { flipY_ = v; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void set_drawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // The drawn size in local units for sliced and tiled modes; the sprite's size in simple mode.
    Vector2 size() const;
    void set_size(Vector2 s) { size_ = s; }

    Bounds bounds() const override;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
};

} // namespace engine
