/*
 * Works out one even scale from the rect's size and the screen's, and writes it to the object.
 */
#include "game/ui/GameBGAdapt.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

float GameBGAdapt::CoverScale(float width, float height, float screenWidth, float screenHeight) {
    // An empty size would divide by zero; 1 leaves the picture unscaled.
    if (width <= 0.0f || height <= 0.0f) {
        return 1.0f;
    }
    // The larger ratio wins: 1000 x 500 on a 1500 x 1000 screen gives max(1, 1.5, 2) = 2.
    return std::max({1.0f, screenWidth / width, screenHeight / height});
}

void GameBGAdapt::Adapt() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect == nullptr) {
        return;
    }
    const auto size = rect->rect();
    const float scale = CoverScale(size.width, size.height, static_cast<float>(engine::Screen::width()),
                                   static_cast<float>(engine::Screen::height()));
    rect->set_localScale({scale, scale, 1.0f});
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameBGAdapt)
