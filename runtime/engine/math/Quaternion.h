#pragma once
// Quaternion: a rotation (x, y, z, w). Euler angles are in degrees in the engine's order: a rotation
// Euler(x, y, z) turns about Z first, then X, then Y (q = qy * qx * qz), and eulerAngles reads back
// angles in [0, 360). Composition: (a * b) * v == a * (b * v). A plain value; == is true when the
// two rotations are the same within the engine's tolerance (|dot| of 1 - 1e-6).

#include "runtime/engine/math/Vector3.h"

#include <string>

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    float& operator[](int index);
    float operator[](int index) const;
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    void set_eulerAngles(Vector3 euler) { *this = Euler(euler); }
    // Unit-length copy; identity when the quaternion is (near) zero.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    // Angle in degrees and unit axis of this rotation (axis (1,0,0) for the identity).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }
    void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Rotation of `angle` degrees about `axis`; the identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
    // A zero forward gives the identity; an up parallel to forward picks the shortest turn.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Angle in degrees between the two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Quaternion Normalize(Quaternion q) { return q.normalized(); }

    Quaternion operator*(Quaternion rhs) const {
        return {w * rhs.x + x * rhs.w + y * rhs.z - z * rhs.y, w * rhs.y + y * rhs.w + z * rhs.x - x * rhs.z,
                w * rhs.z + z * rhs.w + x * rhs.y - y * rhs.x, w * rhs.w - x * rhs.x - y * rhs.y - z * rhs.z};
    }
    Quaternion& operator*=(Quaternion rhs) { return *this = *this * rhs; }
    Vector3 operator*(Vector3 point) const;
    bool operator==(Quaternion o) const { return Dot(*this, o) > 1.0f - kEpsilon; }

    // "(0.00000, 0.00000, 0.00000, 1.00000)".
    std::string ToString() const;
};

} // namespace engine
