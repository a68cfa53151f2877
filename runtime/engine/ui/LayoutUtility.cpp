/*
 * Answers size queries by polling the layout elements on a rect's object and settling on one
 * value. The min, preferred and flexible queries each pass a getter to GetLayoutProperty, which
 * does the choosing. It reads what the elements report at that moment, so a nested group's answer
 * is current only after its own input step has run.
 */
#include "runtime/engine/ui/LayoutUtility.h"

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    // A missing rect or object gives 0, not defaultValue, which is for objects whose elements
    // offer no value.
    if (rect == nullptr || rect->gameObject() == nullptr) {
        return 0.0f;
    }
    float value = defaultValue;
    int priority = std::numeric_limits<int>::min();
    for (Component* c : rect->gameObject()->GetAllComponents()) {
        const auto* e = dynamic_cast<const ILayoutElement*>(c);
        if (e == nullptr) {
            continue;
        }
        if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) {
            continue;
        }
        const float v = property(*e);
        // Skipped before priorities are compared, so a high-priority element without an opinion
        // cannot hide a lower one that has one.
        if (v < 0.0f) {
            continue;
        }
        // Priority 1 with 30 beats priority 0 with 80, while 30 and 50 at the same priority give
        // 50.
        if (e->layoutPriority() > priority) {
            priority = e->layoutPriority();
            value = v;
        } else if (e->layoutPriority() == priority && v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float pref = axis == 0
                           ? GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                           : GetLayoutProperty(
                                 rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
    // Min and preferred may come from different elements, so the pair can arrive out of order.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

} // namespace engine
