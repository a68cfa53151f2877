#pragma once
// ICanvasRaycastFilter: implemented by components that can stop a pointer ray from reaching the
// graphics on their object and below (CanvasGroup with blocksRaycasts off, Mask outside its rect).

#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Vector2.h"

namespace engine {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // False when a ray through `screenPoint` (`ray` in world space) must not hit below here.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ray& ray) const = 0;
};

} // namespace engine
