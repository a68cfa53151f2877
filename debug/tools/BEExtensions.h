#pragma once
// Layout helpers of the backend's debug screens: resizing a rectangle around its pivot, and
// marking a tab button selected by its colours. Static; main thread only.

#include "runtime/engine/math/Color.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace debugtools {

class BERectTransformExtensions {
public:
    // The pivot stays in place: the lower offset moves by -d x pivot, the upper by d x (1 - pivot).
    static void SetSize(engine::RectTransform* rect, float width, float height);
    static void SetWidth(engine::RectTransform* rect, float width);
    static void SetHeight(engine::RectTransform* rect, float height);
};

class BEButtonExtensions {
public:
    // Cyan when selected, white otherwise: normal = base, highlighted = base x 250/255, pressed =
    // base x 200/255; the other colours, the multiplier and the fade stay.
    static void SetSelect(engine::Button* button, bool selected);
    // Red, green and blue times the factor; alpha 1.
    static engine::Color MultColor(engine::Color color, float factor);
};

} // namespace debugtools
