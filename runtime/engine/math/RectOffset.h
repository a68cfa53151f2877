#pragma once
// RectOffset: the padding or margin of a rectangle, in whole units per side; used by the layout
// groups and the immediate-mode GUI styles alike. Plain value.

#include "runtime/engine/math/Rect.h"

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    Rect Add(Rect r) const { return {r.x - left, r.y - top, r.width + horizontal(), r.height + vertical()}; }
    Rect Remove(Rect r) const {
        return {r.x + left, r.y + top, r.width - horizontal(), r.height - vertical()};
    }
    bool operator==(const RectOffset&) const = default;
};

} // namespace engine
