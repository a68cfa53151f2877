/*
 * Numeric helpers that keep no state of their own. The vector and rectangle overloads of the
 * comparison and rounding work one component at a time through the float version, so a change to a
 * float version reaches them all. The random draws are the exception: the vector versions call the
 * engine's random source directly and skip the scalar guard.
 */
#include "studio/ui/MirraMath.h"

#include "runtime/engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace studio {

// Negative zero counts as zero here, and a NaN on either side gives false.
bool MirraMath::IsSameSign(float f1, float f2) {
    return (f1 < 0.0f && f2 < 0.0f) || (f1 > 0.0f && f2 > 0.0f) || (f1 == 0.0f && f2 == 0.0f);
}

bool MirraMath::Approximately(float v1, float v2, float errorRange) {
    return std::fabs(v1 - v2) <= errorRange;
}

// Each axis is tested on its own, so the tolerance is a box and not a distance: with 0.1, offsets
// of 0.1 on both axes still pass.
bool MirraMath::Approximately(engine::Vector2 v1, engine::Vector2 v2, float errorRange) {
    return Approximately(v1.x, v2.x, errorRange) && Approximately(v1.y, v2.y, errorRange);
}

bool MirraMath::Approximately(engine::Vector3 v1, engine::Vector3 v2, float errorRange) {
    return Approximately(v1.x, v2.x, errorRange) && Approximately(v1.y, v2.y, errorRange) &&
           Approximately(v1.z, v2.z, errorRange);
}

// For example 540 becomes 180 and stops there, while -190 becomes 170.
float MirraMath::WrapAngle(float angle) {
    while (angle > 180.0f) {
        angle -= 360.0f;
    }
    while (angle < -180.0f) {
        angle += 360.0f;
    }
    return angle;
}

// An empty or reversed range returns min without drawing, so the random sequence does not advance.
int MirraMath::RandomInRange(int min, int max) {
    return min >= max ? min : engine::Random::Range(min, max);
}

float MirraMath::RandomInRange(float min, float max) {
    return min >= max ? min : engine::Random::Range(min, max);
}

// Reversed bounds are swapped per component, and equal bounds still use up a draw.
engine::Vector2 MirraMath::RandomInRange(engine::Vector2 min, engine::Vector2 max) {
    const float x = engine::Random::Range(std::min(min.x, max.x), std::max(min.x, max.x));
    const float y = engine::Random::Range(std::min(min.y, max.y), std::max(min.y, max.y));
    return {x, y};
}

engine::Vector3 MirraMath::RandomInRange(engine::Vector3 min, engine::Vector3 max) {
    const float x = engine::Random::Range(std::min(min.x, max.x), std::max(min.x, max.x));
    const float y = engine::Random::Range(std::min(min.y, max.y), std::max(min.y, max.y));
    const float z = engine::Random::Range(std::min(min.z, max.z), std::max(min.z, max.z));
    return {x, y, z};
}

engine::Vector2 MirraMath::Divide(engine::Vector2 vec1, engine::Vector2 vec2) {
    return {vec1.x / vec2.x, vec1.y / vec2.y};
}

engine::Vector3 MirraMath::Divide(engine::Vector3 vec1, engine::Vector3 vec2) {
    return {vec1.x / vec2.x, vec1.y / vec2.y, vec1.z / vec2.z};
}

engine::Vector3 MirraMath::Divide(float f, engine::Vector3 vec2) {
    return {f / vec2.x, f / vec2.y, f / vec2.z};
}

// The position scales too, so the rectangle moves relative to the origin: (10, 20, 30, 40) by 2
// gives (20, 40, 60, 80).
engine::Rect MirraMath::Scale(engine::Rect rect, float scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

engine::Rect MirraMath::Scale(engine::Rect rect, engine::Vector2 scale) {
    return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y};
}

engine::Rect MirraMath::Scale(engine::Rect rect, engine::Rect scale) {
    return {rect.x * scale.x, rect.y * scale.y, rect.width * scale.width, rect.height * scale.height};
}

float MirraMath::Round(float value) {
    const float whole = std::trunc(value);
    const float fraction = value - whole;
    // fmod keeps the sign, giving -1 for -3, so comparing with zero works for negative values as
    // well.
    const bool wholeIsEven = std::fmod(whole, 2.0f) == 0.0f;
    if (value >= 0.0f) {
        // 2.5 gives 2 and 3.5 gives 4; below zero, -2.5 gives -2 and -3.5 gives -4.
        if (fraction == 0.5f) {
            return wholeIsEven ? whole : whole + 1.0f;
        }
        return std::floor(value + 0.5f);
    }
    if (fraction == -0.5f) {
        return wholeIsEven ? whole : whole - 1.0f;
    }
    return std::ceil(value - 0.5f);
}

engine::Vector2 MirraMath::Round(engine::Vector2 vec) {
    return {Round(vec.x), Round(vec.y)};
}

engine::Vector3 MirraMath::Round(engine::Vector3 vec) {
    return {Round(vec.x), Round(vec.y), Round(vec.z)};
}

engine::Rect MirraMath::Round(engine::Rect rect) {
    return {Round(rect.x), Round(rect.y), Round(rect.width), Round(rect.height)};
}

} // namespace studio
