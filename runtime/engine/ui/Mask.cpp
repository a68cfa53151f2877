/*
 * Filters pointer rays against the component's rect, using the ray alone and ignoring the screen
 * point. Neither class consults MaskEnabled, so a Mask filters rays even without a graphic.
 */
#include "runtime/engine/ui/Mask.h"

#include "runtime/engine/ui/Graphic.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/RectTransformUtility.h"

HF_REGISTER_COMPONENT(engine::Mask)
HF_REGISTER_COMPONENT(engine::RectMask2D)

namespace engine {

bool Mask::MaskEnabled() const {
    return IsActive() && GetComponent<Graphic>() != nullptr;
}

bool Mask::IsRaycastLocationValid(Vector2, const Ray& ray) const {
    // An inactive mask lets rays through instead of blocking them.
    if (!IsActive()) {
        return true;
    }
    return RectTransformUtility::RectangleContainsRay(rectTransform(), ray);
}

bool RectMask2D::IsRaycastLocationValid(Vector2, const Ray& ray) const {
    if (!IsActive()) {
        return true;
    }
    return RectTransformUtility::RectangleContainsRay(rectTransform(), ray);
}

} // namespace engine
