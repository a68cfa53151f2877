#pragma once
// A screen rectangle in pixels (x, y from the bottom-left, width, height). Stands in for the
// engine's Rect inside the screen module.

namespace engine {

struct SafeAreaRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const SafeAreaRect&) const = default;
};

} // namespace engine
