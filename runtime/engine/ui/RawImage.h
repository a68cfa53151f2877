#pragma once
// RawImage: a texture on the UI (photos, render targets, downloaded pictures), with the part of
// it shown (uvRect). The texture is the render module's Texture2D (or any texture with width()
// and height()), held by Ref; the setter is a template so that only a forward declaration is
// needed here. Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/ui/Graphic.h"

#include <cstddef>

namespace engine {

class Texture;

class RawImage : public Graphic {
    HF_COMPONENT(RawImage, "engine::RawImage")
public:
    RawImage() = default;
    RawImage(const RawImage& other) = default;

    // Texture2D, RenderTexture or any other Texture.
    Ref<Texture> texture() const { return texture_; }
    template <class T> void set_texture(T* t) {
        texture_ = Ref<Texture>(t);
        textureSize_ = t != nullptr ? Vector2{static_cast<float>(t->width()), static_cast<float>(t->height())}
                                    : Vector2::zero();
    }
    template <class T> void set_texture(const Ref<T>& t) { set_texture(t.get()); }
    void set_texture(std::nullptr_t) {
        texture_.Reset();
        textureSize_ = Vector2::zero();
    }
    // The texture as its own type (Texture2D, RenderTexture); null when unset, freed or another type.
    template <class T> T* textureAs() const {
        ObjectRegistry* reg = ObjectRegistry::Current();
        return reg != nullptr ? dynamic_cast<T*>(reg->Resolve(texture_.handle())) : nullptr;
    }

    Rect uvRect() const { return uvRect_; }
    void set_uvRect(Rect r) { uvRect_ = r; }

    // Sizes the rect to the shown part of the texture in pixels.
    void SetNativeSize() override;

private:
    Ref<Texture> texture_;
    Vector2 textureSize_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
