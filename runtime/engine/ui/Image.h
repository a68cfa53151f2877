#pragma once
// Image: a sprite on the UI, tinted by color, optionally filled partly (fillAmount, fillMethod) as
// progress bars and timers do. The sprite is the render module's Sprite, held by Ref; the setters
// are templates so this header needs only its forward declaration, and they note the sprite's
// pixel size for SetNativeSize and the preferred layout size. Owned by the registry.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/ILayoutElement.h"

#include <cstddef>

namespace engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
    HF_COMPONENT(Image, "engine::Image")
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Image() = default;
    Image(const Image& other) = default;

    Ref<Sprite> sprite() const { return sprite_; }
    template <class S> void set_sprite(S* s) {
        sprite_ = Ref<Sprite>(s);
        spriteSize_ = SizeOf(s);
    }
    template <class S> void set_sprite(const Ref<S>& s) { set_sprite(s.get()); }
    void set_sprite(std::nullptr_t) {
        sprite_.Reset();
        spriteSize_ = Vector2::zero();
    }
    // Shown instead of sprite while set.
    Ref<Sprite> overrideSprite() const { return IsLive(overrideSprite_) ? overrideSprite_ : sprite_; }
    template <class S> void set_overrideSprite(S* s) {
        overrideSprite_ = Ref<Sprite>(s);
        overrideSize_ = SizeOf(s);
    }
    void set_overrideSprite(std::nullptr_t) {
        overrideSprite_.Reset();
        overrideSize_ = Vector2::zero();
    }

    Type type() const { return type_; }
    void set_type(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m) { fillMethod_ = m; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void set_fillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool v) { fillClockwise_ = v; }
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int v) { fillOrigin_ = v; }
    bool fillCenter() const { return fillCenter_; }
    void set_fillCenter(bool v) { fillCenter_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void set_preserveAspect(bool v) { preserveAspect_ = v; }
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void set_alphaHitTestMinimumThreshold(float v) { alphaHitTestMinimumThreshold_ = v; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void set_pixelsPerUnitMultiplier(float v) { pixelsPerUnitMultiplier_ = v > 0.01f ? v : 0.01f; }

    // The shown sprite's size in pixels (zero without one).
    Vector2 spritePixelSize() const;
    // Sizes the rect to the sprite's pixel size (anchors kept); nothing without a sprite.
    void SetNativeSize() override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override { return spritePixelSize().x; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override { return spritePixelSize().y; }
    float flexibleHeight() const override { return -1.0f; }

private:
    // Liveness without resolving the type (Sprite is only declared here).
    static bool IsLive(const Ref<Sprite>& r) {
        ObjectRegistry* reg = ObjectRegistry::Current();
        return reg != nullptr && reg->Resolve(r.handle()) != nullptr;
    }
    template <class S> static Vector2 SizeOf(const S* s) {
        if (s == nullptr) {
            return Vector2::zero();
        }
        const auto r = s->rect();
        return {r.width, r.height};
    }

    Ref<Sprite> sprite_;
    Ref<Sprite> overrideSprite_;
    Vector2 spriteSize_;
    Vector2 overrideSize_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float alphaHitTestMinimumThreshold_ = 0.0f;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

} // namespace engine
