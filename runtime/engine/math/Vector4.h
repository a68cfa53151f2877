/*
 * Treats x, y, z and w alike: lengths, dot products, blends and equality take in w as a fourth
 * ordinary component, with no homogeneous divide. The compound operators and Normalize() build a
 * new value with their const counterparts and assign it to the object. Widening from Vector2 or
 * Vector3 fills the missing components with 0, and narrowing drops the extra ones.
 */
#pragma once
// Vector4: four floats (homogeneous points, shader vectors, matrix columns). A plain value; ==
// compares with the engine's tolerance. Converts implicitly to and from Vector2 and Vector3.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <string>

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Serves two purposes: the shortest length normalized() will divide by, and the distance below
    // which operator== calls two vectors equal. Changing it moves both.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    // w becomes 0, so a matrix's translation column has no effect on the result. For a point, pass
    // w = 1 through the four-float constructor.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Simply drops w; a projected point has to be divided by w beforehand.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const;
    // A vector no longer than kEpsilon becomes zero, so the result isn't always of unit length.
    void Normalize() { *this = normalized(); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t isn't limited, so values outside 0..1 extrapolate along the line; Lerp clamps t first.
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Scales b by the share of a that lies along it: a = (2, 3, 0, 0) and b = (4, 0, 0, 0) give 8
    // / 16 = 0.5, hence (2, 0, 0, 0). b needn't be normalised but must not be zero.
    static Vector4 Project(Vector4 a, Vector4 b) { return b * (Dot(a, b) / Dot(b, b)); }
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float d) const { return {x * d, y * d, z * d, w * d}; }
    constexpr Vector4 operator/(float d) const { return {x / d, y / d, z / d, w / d}; }
    Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    Vector4& operator*=(float d) { return *this = *this * d; }
    Vector4& operator/=(float d) { return *this = *this / d; }
    // Compares squared distance with 1e-10, which saves a square root. A gap of 0.000005 on one
    // axis counts as equal. The relation isn't transitive, so it doesn't suit hashing, and a NaN
    // component makes a vector unequal even to itself.
    bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < kEpsilon * kEpsilon; }

    // "(1.00, 2.00, 3.00, 4.00)".
    std::string ToString() const;
};

constexpr Vector4 operator*(float d, Vector4 v) {
    return v * d;
}

} // namespace engine
