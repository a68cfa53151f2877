/*
 * Holds the 2D routines that need a root, a branch or an exception, built on the inline operators
 * and Dot from the header. Lengths are tested before they are divided by, so a zero vector gives a
 * defined result and not NaN. Nothing is remembered between calls: the velocity SmoothDamp works
 * with belongs to the caller, who passes it back on the next step.
 */
#include "runtime/engine/math/Vector2.h"

#include "runtime/engine/math/MathFormat.h"

#include <stdexcept>

namespace engine {

float& Vector2::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Vector2 index must be 0 or 1, got " + std::to_string(index));
    }
}

float Vector2::operator[](int index) const {
    return const_cast<Vector2&>(*this)[index];
}

Vector2 Vector2::normalized() const {
    float mag = magnitude();
    // A NaN length fails this test too and yields zero.
    if (mag > kEpsilon) {
        return *this / mag;
    }
    return zero();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 to = target - current;
    float sqDist = to.sqrMagnitude();
    // The zero-distance test prevents a division by zero below. A negative step skips the arrival
    // test and moves away from the target. From (0,0) towards (3,4), a step of 2 gives (1.2, 1.6).
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float dist = std::sqrt(sqDist);
    return current + to / dist * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x without calling it: smoothTime 0.2 and deltaTime 0.1 give omega 10, x 1
    // and 1/2.715, about 0.368.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    Vector2 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
        change = change / std::sqrt(sqrMag) * maxChange;
    }
    // When change was limited above, this is a nearer, temporary goal; originalTo keeps the real
    // one for the overshoot test.
    target = current - change;
    Vector2 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector2 output = target + (change + temp) * exp;
    // A positive product means output lies beyond the real target as seen from current.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: from (1,0) to (0,1) it is 1, giving +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    float sqr = vector.sqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return vector / std::sqrt(sqr) * maxLength;
    }
    return vector;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // inNormal must have unit length, as it is not normalised here: (1,-1) against (0,1) gives
    // factor 2 and the result (1,1).
    float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

std::string Vector2::ToString() const {
    return "(" + detail::FormatFixed(x, 2) + ", " + detail::FormatFixed(y, 2) + ")";
}

} // namespace engine
