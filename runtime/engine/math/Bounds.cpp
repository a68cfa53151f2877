/*
 * Point, box and ray queries work axis by axis on the min and max corners derived from center and
 * extents.
 */
#include "runtime/engine/math/Bounds.h"

#include <limits>

namespace engine {

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& b) const {
    Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
    return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test.
    Vector3 o = ray.origin();
    Vector3 d = ray.direction();
    Vector3 lo = min(), hi = max();
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this axis never crosses its two faces, so it misses unless its origin
        // lies between them. Skipping the axis also avoids dividing by zero below.
        if (d[axis] == 0.0f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float inv = 1.0f / d[axis];
        float t1 = (lo[axis] - o[axis]) * inv;
        float t2 = (hi[axis] - o[axis]) * inv;
        if (t1 > t2) {
            float t = t1;
            t1 = t2;
            t2 = t;
        }
        // The ray is inside the box from the latest entry to the earliest exit: entries at 1 and 3
        // with exits at 5 and 2 give 3 > 2, a miss.
        tMin = Mathf::Max(tMin, t1);
        tMax = Mathf::Min(tMax, t2);
        if (tMin > tMax) {
            distance = 0.0f;
            return false;
        }
    }
    if (tMax < 0.0f) {
        distance = 0.0f;
        return false;
    }
    distance = tMin;
    return true;
}

} // namespace engine
