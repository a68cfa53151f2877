/*
 * Fits a raw image's rect to the pixels of its texture that it shows.
 */
#include "runtime/engine/ui/RawImage.h"

#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(engine::RawImage)

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    ObjectRegistry* reg = ObjectRegistry::Current();
    if (rt == nullptr || reg == nullptr || reg->Resolve(texture_.handle()) == nullptr) {
        return;
    }
    // With equal anchors the parent's size drops out, so sizeDelta becomes the full size.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({textureSize_.x * uvRect_.width, textureSize_.y * uvRect_.height});
}

} // namespace engine
