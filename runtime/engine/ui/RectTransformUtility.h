#pragma once
// RectTransformUtility: screen points against UI rectangles. A screen point becomes a ray: through
// the canvas camera when there is one, else straight into the screen (a ScreenSpaceOverlay canvas
// lies in screen pixels, so no camera is needed). The ray meets the rectangle's plane and the hit
// is expressed in the rectangle's local space.
//
// The camera overloads are templates on the camera type, so this header needs only a forward
// declaration of Camera: any type with `Ray ScreenPointToRay(Vector3) const` and
// `Vector3 WorldToScreenPoint(Vector3) const` works, and a null camera means overlay. Static
// functions, no state.

#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <cstddef>

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The ray of a screen point on an overlay canvas: from z = -1000 along +z.
    static Ray OverlayRay(Vector2 screenPoint);

    // Where the ray meets the rectangle's plane, in its local space; false when it runs parallel
    // to the plane or the rectangle is null.
    static bool RayToLocalPointInRectangle(const RectTransform* rect, const Ray& ray, Vector2& localPoint);
    static bool RayToWorldPointInRectangle(const RectTransform* rect, const Ray& ray, Vector3& worldPoint);
    // True when the ray meets the plane inside the rect (edges included).
    static bool RectangleContainsRay(const RectTransform* rect, const Ray& ray);

    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   std::nullptr_t, Vector2& localPoint) {
        return RayToLocalPointInRectangle(rect, OverlayRay(screenPoint), localPoint);
    }
    template <class C>
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const C* cam, Vector2& localPoint) {
        return RayToLocalPointInRectangle(rect, RayOf(cam, screenPoint), localPoint);
    }
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   std::nullptr_t, Vector3& worldPoint) {
        return RayToWorldPointInRectangle(rect, OverlayRay(screenPoint), worldPoint);
    }
    template <class C>
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const C* cam, Vector3& worldPoint) {
        return RayToWorldPointInRectangle(rect, RayOf(cam, screenPoint), worldPoint);
    }
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             std::nullptr_t = nullptr) {
        return RectangleContainsRay(rect, OverlayRay(screenPoint));
    }
    template <class C>
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const C* cam) {
        return RectangleContainsRay(rect, RayOf(cam, screenPoint));
    }
    // World point to screen pixels; with no camera the world is screen space (overlay).
    static Vector2 WorldToScreenPoint(std::nullptr_t, Vector3 worldPoint) {
        return {worldPoint.x, worldPoint.y};
    }
    template <class C> static Vector2 WorldToScreenPoint(const C* cam, Vector3 worldPoint) {
        if (cam == nullptr) {
            return {worldPoint.x, worldPoint.y};
        }
        const Vector3 s = cam->WorldToScreenPoint(worldPoint);
        return {s.x, s.y};
    }

private:
    template <class C> static Ray RayOf(const C* cam, Vector2 screenPoint) {
        return cam != nullptr ? cam->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f})
                              : OverlayRay(screenPoint);
    }
};

} // namespace engine
