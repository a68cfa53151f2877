/*
 * Holds the 3D routines for interpolation, damping, angles and projection, built on the inline
 * operators, Dot and Cross. RotateTowards turns its angle limit into a fraction for
 * SlerpUnclamped, and OrthoNormalize relies on ProjectOnPlane. Inputs too short to have a
 * direction take a separate branch, such as linear interpolation or a zero result, before any
 * division by their length. Angles are in radians inside the interpolation code, but Angle and
 * SignedAngle return degrees.
 */
#include "runtime/engine/math/Vector3.h"

#include "runtime/engine/math/MathFormat.h"

#include <stdexcept>

namespace engine {

float& Vector3::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Vector3 index must be 0..2, got " + std::to_string(index));
    }
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

Vector3 Vector3::normalized() const {
    float mag = magnitude();
    if (mag > kEpsilon) {
        return *this / mag;
    }
    return zero();
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float magA = a.magnitude();
    float magB = b.magnitude();
    // Without a direction there is no arc to follow, so the endpoints are blended linearly.
    if (magA < kEpsilon || magB < kEpsilon) {
        return LerpUnclamped(a, b, t);
    }
    Vector3 na = a / magA;
    Vector3 nb = b / magB;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    // The part of nb perpendicular to na; together they span the plane of the rotation.
    Vector3 rel = nb - na * dot;
    if (rel.sqrMagnitude() < kEpsilonNormalSqrt) {
        // Parallel or opposite: fall back to any perpendicular axis for the opposite case.
        if (dot > 0.0f) {
            // Same direction: only the length differs, and a straight blend covers that.
            return LerpUnclamped(a, b, t);
        }
        // Crossing with an axis close to na would give a very short vector, hence the switch to
        // up() when na lies near the x axis. From (1,0,0) to (-1,0,0) this picks (0,0,1), which
        // the halfway point passes through.
        rel = Cross(na, std::fabs(na.x) < 0.9f ? right() : up());
    }
    rel.Normalize();
    Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
    // Length is blended apart from direction: (2,0,0) to (0,4,0) at t 0.5 points at 45 degrees
    // with length 3, about (2.12, 2.12, 0).
    return dir * (magA + (magB - magA) * t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqDist = to.sqrMagnitude();
    // Arrival returns target itself, so repeated steps end exactly on it and not a rounding error
    // away.
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float dist = std::sqrt(sqDist);
    return current + to / dist * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float magC = current.magnitude();
    float magT = target.magnitude();
    if (magC < kEpsilon || magT < kEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    float angle = std::acos(Mathf::Clamp(Dot(current / magC, target / magT), -1.0f, 1.0f));
    // Converts the angle limit to a fraction of the arc: 90 degrees apart with a limit of 0.785
    // rad gives about 0.5. Equal directions use 1, which avoids dividing by zero.
    float t = angle > 0.0f ? Mathf::Min(1.0f, maxRadiansDelta / angle) : 1.0f;
    Vector3 dir = SlerpUnclamped(current / magC, target / magT, t).normalized();
    // Length moves under its own limit, so it can still be changing after the direction has
    // arrived.
    return dir * Mathf::MoveTowards(magC, magT, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sqrMag = change.sqrMagnitude();
    if (sqrMag > maxChange * maxChange) {
        change = change / std::sqrt(sqrMag) * maxChange;
    }
    target = current - change;
    // From rest at distance 10, with omega 10, deltaTime 0.1 and no speed limit reached, temp is
    // 10. The new distance is 20 * 0.368, about 7.37, and the speed about 36.8 towards the target.
    Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * exp;
    Vector3 output = target + (change + temp) * exp;
    // Never overshoot; arriving leaves no velocity (and no NaN on a frame with deltaTime 0).
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // axis decides only the sign; the angle is not measured in the plane around it. From right()
    // to forward() about up() the cross product points down, giving -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    float sqr = vector.sqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return vector / std::sqrt(sqr) * maxLength;
    }
    return vector;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) {
        return zero();
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (3,4,0) onto
    // (2,0,0) is 6/4 of it, (3,0,0).
    return onNormal * (Dot(vector, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) {
        // A zero normal defines no plane, so nothing is removed; Project() returns zero in the
        // same case.
        return vector;
    }
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrMag);
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    // Unlike the projections above, this does not divide by the normal's length, so inNormal must
    // be a unit vector.
    float factor = -2.0f * Dot(inNormal, inDirection);
    return inNormal * factor + inDirection;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    // normal keeps its direction and tangent is the one adjusted to it. A tangent whose remainder
    // after projection is 1e-5 or shorter becomes zero, so callers passing near-parallel vectors
    // must expect that.
    normal.Normalize();
    tangent = ProjectOnPlane(tangent, normal).normalized();
}

std::string Vector3::ToString() const {
    return "(" + detail::FormatFixed(x, 2) + ", " + detail::FormatFixed(y, 2) + ", " +
           detail::FormatFixed(z, 2) + ")";
}

} // namespace engine
