#include "game/dress/CardMakerShoot.h"

#include <algorithm>
#include <cmath>

namespace game {

FCScreenRect CardMakerShoot::PhotoRect(int screenWidth, int screenHeight) {
    FCScreenRect rect;
    if (screenWidth <= 0 || screenHeight <= 0) {
        return rect;
    }
    const float a = (static_cast<float>(screenHeight) * kPhotoAspect / static_cast<float>(screenWidth)) * kPhotoHeight;
    const float w = std::min(1.0f, a);
    rect.x = 0.5f - w / 2.0f;
    rect.y = 0.1f;
    rect.width = w;
    rect.height = a > 1.0f ? kPhotoHeight / a : kPhotoHeight;
    return rect;
}

FCRenderSize CardMakerShoot::RenderSize(const FCScreenRect& rect, int max, int screenWidth, int screenHeight) {
    FCRenderSize size;
    if (rect.width <= 0.0f || rect.height <= 0.0f || screenWidth <= 0 || screenHeight <= 0) {
        return size;
    }
    const float W = static_cast<float>(screenWidth);
    const float H = static_cast<float>(screenHeight);
    if (rect.width > rect.height) {
        const float full = static_cast<float>(max) / rect.width;
        size.width = static_cast<int>(std::floor(full));
        size.height = static_cast<int>(std::floor(full / W * H));
    } else {
        const float full = static_cast<float>(max) / rect.height;
        size.height = static_cast<int>(std::floor(full));
        size.width = static_cast<int>(std::floor(full / H * W));
    }
    size.readWidth = static_cast<int>(std::floor(rect.width * static_cast<float>(size.width)));
    size.readHeight = static_cast<int>(std::floor(rect.height * static_cast<float>(size.height)));
    return size;
}

} // namespace game
