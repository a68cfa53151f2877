/*
 * Implements the checked index access, normalisation, stepping towards a target and two-decimal
 * text of the four-float vector.
 */
#include "runtime/engine/math/Vector4.h"

#include "runtime/engine/math/MathFormat.h"

#include <stdexcept>

namespace engine {

float& Vector4::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw std::out_of_range("Vector4 index must be 0..3, got " + std::to_string(index));
    }
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

Vector4 Vector4::normalized() const {
    float mag = magnitude();
    // Dividing by a length near 0 would give huge values or NaN, so lengths up to kEpsilon yield
    // zero.
    if (mag > kEpsilon) {
        return *this / mag;
    }
    return zero();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 to = target - current;
    float sqDist = to.sqrMagnitude();
    // The zero test keeps the division below from being 0 / 0. A negative delta skips the arrival
    // test and moves away from the target.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From the origin to (3, 0, 0, 4) with delta 2: sqDist 25 exceeds 4, so the step is to / 5 * 2
    // = (1.2, 0, 0, 1.6).
    return current + to / std::sqrt(sqDist) * maxDistanceDelta;
}

std::string Vector4::ToString() const {
    return "(" + detail::FormatFixed(x, 2) + ", " + detail::FormatFixed(y, 2) + ", " +
           detail::FormatFixed(z, 2) + ", " + detail::FormatFixed(w, 2) + ")";
}

} // namespace engine
