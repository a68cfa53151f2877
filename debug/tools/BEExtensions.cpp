/*
 * Resizes UI rectangles by shifting their two offsets around the pivot, and recolours a button's
 * tint block to show selection. A null rectangle or button is left alone.
 */
#include "debug/tools/BEExtensions.h"

#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"

namespace debugtools {

void BERectTransformExtensions::SetSize(engine::RectTransform* rect, float width, float height) {
    if (rect == nullptr) {
        return;
    }
    const engine::Rect old = rect->rect();
    const engine::Vector2 d{width - old.width, height - old.height};
    const engine::Vector2 pivot = rect->pivot();
    // With width 100 going to 140 and a pivot x of 0.25, d.x is 40: the lower offset drops by 10
    // and the upper rises by 30.
    rect->set_offsetMin(rect->offsetMin() - d * pivot);
    rect->set_offsetMax(rect->offsetMax() + d * (engine::Vector2{1, 1} - pivot));
}

void BERectTransformExtensions::SetWidth(engine::RectTransform* rect, float width) {
    if (rect != nullptr) {
        SetSize(rect, width, rect->rect().height);
    }
}

void BERectTransformExtensions::SetHeight(engine::RectTransform* rect, float height) {
    if (rect != nullptr) {
        SetSize(rect, rect->rect().width, height);
    }
}

engine::Color BEButtonExtensions::MultColor(engine::Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, 1.0f};
}

void BEButtonExtensions::SetSelect(engine::Button* button, bool selected) {
    if (button == nullptr) {
        return;
    }
    const engine::Color base = selected ? engine::Color::cyan() : engine::Color::white();
    engine::ColorBlock colors = button->colors();
    // The block is read, changed and written back whole. White gives a pressed tint of about 0.78
    // in each colour channel, while cyan keeps its red at 0.
    colors.normalColor = base;
    colors.highlightedColor = MultColor(base, 250.0f / 255.0f);
    colors.pressedColor = MultColor(base, 200.0f / 255.0f);
    button->set_colors(colors);
}

} // namespace debugtools
