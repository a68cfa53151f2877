#include "runtime/engine/ui/RawImage.h"

#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(engine::RawImage)

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !texture_) {
        return;
    }
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({textureSize_.x * uvRect_.width, textureSize_.y * uvRect_.height});
}

} // namespace engine
