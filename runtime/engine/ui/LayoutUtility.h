#pragma once
// LayoutUtility: the min, preferred and flexible sizes of a rect from the layout elements on its
// object (Text, Image, LayoutElement, layout groups). Among elements with an opinion (a value of
// 0 or more) the highest layoutPriority wins, ties go to the larger value; with none the size is
// 0. The preferred size is never below the min size. Axis 0 is horizontal, 1 vertical.

#include "runtime/engine/ui/ILayoutElement.h"

#include <functional>

namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    static float GetLayoutProperty(const RectTransform* rect,
                                   const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

} // namespace engine
