/*
 * Resizes the rect along one axis to the size LayoutUtility reports for its content, with axis 0
 * as horizontal and any other value as vertical. An unconstrained axis keeps the size it already
 * has.
 */
#include "runtime/engine/ui/ContentSizeFitter.h"

#include "runtime/engine/ui/LayoutUtility.h"
#include "runtime/engine/ui/RectTransform.h"

HF_REGISTER_COMPONENT(engine::ContentSizeFitter)

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rt = rectTransform();
    if (mode == FitMode::Unconstrained || rt == nullptr) {
        return;
    }
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

} // namespace engine
