/*
 * Defines a two-float value passed by copy, with the cheap arithmetic inline and the longer
 * routines only declared. Static functions return a new vector, while Set, Normalize, the
 * one-argument Scale and the compound operators change the object in place. The compound operators
 * are written through the binary ones, so a change to those reaches both forms.
 */
#pragma once
// Vector2: a 2D point or direction in single precision (UI positions, sizes, screen points).
// A plain value; == compares with the engine's tolerance (squared distance below 1e-10).

#include "runtime/engine/math/Mathf.h"

#include <string>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Serves two purposes: normalized() treats a length up to this as zero, and == compares the
    // squared distance with its square.
    static constexpr float kEpsilon = 0.00001f;
    // Cutoff for the product of two lengths in Angle(). It is far below kEpsilon, so vectors too
    // short for normalized() can still have an angle: two of length 1e-6 give 1e-12.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Component by index, 0 = x, 1 = y; other indexes are a programming error.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }
    // Avoids the root; enough for comparing lengths as long as the limit is squared as well.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Unit vector in the same direction; zero when the vector is too short to normalise.
    Vector2 normalized() const;
    // A length of 1e-5 or less ends as the zero vector, so callers can't count on unit length
    // afterwards.
    void Normalize() { *this = normalized(); }
    void Scale(Vector2 s) {
        x *= s.x;
        y *= s.y;
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static float SqrMagnitude(Vector2 a) { return a.sqrMagnitude(); }
    // Clamping t keeps the result between the ends: from (0,0) to (10,20), t 1.5 gives (10,20).
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // A t outside 0..1 extrapolates: from (0,0) to (10,20), t 1.5 gives (15,30).
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // currentVelocity is both read and rewritten, so the caller keeps one per smoothed value
    // between calls.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Unsigned angle in degrees between the two directions, 0 when either is zero.
    static float Angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive counter-clockwise from `from` to `to`.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // Turns a quarter counter-clockwise and keeps the length: (1,0) becomes (0,1).
    static Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.y, inDirection.x}; }
    // Works per component, so the result may equal neither input: (1,5) and (3,2) give (1,2).
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    // Component-wise product; Dot() is the one that yields a scalar.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float d) const { return {x * d, y * d}; }
    // Has no zero check: a zero divisor gives infinities or NaN, which is why normalized() tests
    // the length first.
    constexpr Vector2 operator/(float d) const { return {x / d, y / d}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // The tolerance makes this non-transitive: x values 0, 0.000009 and 0.000018 match as
    // neighbours, yet the outer two differ. Hashed keys need an exact comparison instead.
    bool operator==(Vector2 o) const {
        float dx = x - o.x;
        float dy = y - o.y;
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }

    // "(1.00, 2.00)".
    std::string ToString() const;
};

// A free function, because a member operator can't have the scalar on its left.
constexpr Vector2 operator*(float d, Vector2 v) {
    return {v.x * d, v.y * d};
}

} // namespace engine
