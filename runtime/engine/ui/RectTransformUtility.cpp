/*
 * Finds where a ray meets a rectangle's plane, then converts or tests that hit. The three
 * functions build on each other, from world point to local point to containment, and a miss in the
 * first makes the others return false. Output points are zeroed before any test, so they hold zero
 * after a failure.
 */
#include "runtime/engine/ui/RectTransformUtility.h"

#include "runtime/engine/math/Plane.h"
#include "runtime/engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::OverlayRay(Vector2 screenPoint) {
    return Ray({screenPoint.x, screenPoint.y, -1000.0f}, Vector3::forward());
}

bool RectTransformUtility::RayToWorldPointInRectangle(const RectTransform* rect, const Ray& ray,
                                                      Vector3& worldPoint) {
    worldPoint = Vector3::zero();
    if (rect == nullptr) {
        return false;
    }
    const Plane plane(rect->rotation() * Vector3::back(), rect->position());
    // A miss is recognised by false together with an enter of zero, so the initial value matters.
    float enter = 0.0f;
    // A hit behind the origin still counts: the overlay ray starts in front of any canvas depth.
    if (!plane.Raycast(ray, enter) && enter == 0.0f) {
        return false;
    }
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::RayToLocalPointInRectangle(const RectTransform* rect, const Ray& ray,
                                                      Vector2& localPoint) {
    localPoint = Vector2::zero();
    Vector3 world;
    if (!RayToWorldPointInRectangle(rect, ray, world)) {
        return false;
    }
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsRay(const RectTransform* rect, const Ray& ray) {
    Vector2 local;
    if (!RayToLocalPointInRectangle(rect, ray, local)) {
        return false;
    }
    // The hit and rect() are both in local space with the pivot as origin, so plain comparisons
    // suffice even for a rotated rectangle.
    const Rect r = rect->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

} // namespace engine
