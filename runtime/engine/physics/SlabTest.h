// The slab test behind box ray casts, for boxes of any number of axes (3D boxes and 2D rectangles):
// where a ray in the box's own space enters and leaves the box centred at the origin.
#pragma once

#include <cmath>
#include <limits>
#include <utility>

namespace engine {

struct SlabCrossing {
    bool parallelOutside = false; // parallel to a face and outside its slab: the ray never enters
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int axis = -1;     // the axis of the face the ray enters through; -1 when no slab bounds it
    float sign = 0.0f; // the side of that face: -1 lower, +1 upper
};

// origin, direction and halfExtents index their axes with operator[].
template <int Axes, class Vec>
SlabCrossing CrossSlabs(const Vec& origin, const Vec& direction, const Vec& halfExtents) {
    SlabCrossing c;
    for (int i = 0; i < Axes; ++i) {
        if (std::fabs(direction[i]) < 1e-12f) {
            if (origin[i] < -halfExtents[i] || origin[i] > halfExtents[i]) {
                c.parallelOutside = true;
                return c;
            }
            continue;
        }
        float t1 = (-halfExtents[i] - origin[i]) / direction[i];
        float t2 = (halfExtents[i] - origin[i]) / direction[i];
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > c.tEnter) {
            c.tEnter = t1;
            c.axis = i;
            c.sign = s;
        }
        c.tExit = std::min(c.tExit, t2);
    }
    return c;
}

} // namespace engine
