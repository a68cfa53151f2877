#pragma once
// RayUtil: where a ray meets the plane on which one coordinate has a given value. (The camera and
// physics forms live with the engine's camera and physics modules.) Static; any thread.

#include "runtime/engine/math/Ray.h"

namespace studio {

class RayUtil {
public:
    // origin + direction * (value - origin.c) / direction.c; non-finite for a ray parallel to the plane.
    static engine::Vector3 GetWorldPosByX(const engine::Ray& ray, float x) {
        return At(ray, (x - ray.origin().x) / ray.direction().x);
    }
    static engine::Vector3 GetWorldPosByY(const engine::Ray& ray, float y) {
        return At(ray, (y - ray.origin().y) / ray.direction().y);
    }
    static engine::Vector3 GetWorldPosByZ(const engine::Ray& ray, float z) {
        return At(ray, (z - ray.origin().z) / ray.direction().z);
    }

private:
    static engine::Vector3 At(const engine::Ray& ray, float t) {
        const engine::Vector3 o = ray.origin();
        const engine::Vector3 d = ray.direction();
        return {o.x + d.x * t, o.y + d.y * t, o.z + d.z * t};
    }
};

} // namespace studio
