/*
 * Resolves which sprite supplies the image's size, a live override before the plain sprite, and
 * keeps the fill amount in range.
 */
#include "runtime/engine/ui/Image.h"

#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(engine::Image)

namespace engine {

void Image::set_fillAmount(float v) {
    fillAmount_ = Mathf::Clamp01(v);
}

Vector2 Image::spritePixelSize() const {
    if (IsLive(overrideSprite_)) {
        return overrideSize_;
    }
    return IsLive(sprite_) ? spriteSize_ : Vector2::zero();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Vector2 size = spritePixelSize();
    if (rt == nullptr || !IsLive(overrideSprite())) {
        return;
    }
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the rect's
    // size.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(size);
}

} // namespace engine
