/*
 * Defines the integer counterpart of Vector2 together with its std::hash, so it can key unordered
 * containers. Arithmetic stays in int, and only lengths and the conversion to Vector2 go to float.
 * Coming back from Vector2 takes one of the named rounding functions, so the caller has to choose
 * the rounding.
 */
#pragma once
// Vector2Int: a 2D integer point (grid cells, pixel coordinates). A plain value; == is exact.
// Converts implicitly to Vector2.

#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/math/Vector2.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // A float holds integers exactly only up to 2^24, so 16777217 becomes 16777216.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    int& operator[](int index);
    int operator[](int index) const;

    void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }
    // The sum has to fit in an int: components of 32767 each give 2147352578, while 32768 each
    // would need 2^31.
    int sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
    // Limits each axis on its own, in place; min should not exceed max on either axis.
    void Clamp(Vector2Int min, Vector2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    // The difference is squared in int, so the range limit of sqrMagnitude() applies to the gap
    // between the points.
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(Vector2Int o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int d) const { return {x * d, y * d}; }
    // Integer division truncates towards zero, so (-3,3) / 2 is (-1,1) and not a floor. d must not
    // be 0.
    constexpr Vector2Int operator/(int d) const { return {x / d, y / d}; }
    Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    // Being exact, this agrees with the hash below: equal vectors produce equal keys.
    constexpr bool operator==(const Vector2Int&) const = default;

    // "(1, 2)".
    std::string ToString() const;
};

constexpr Vector2Int operator*(int d, Vector2Int v) {
    return v * d;
}

} // namespace engine

// Grid cells are used as keys of hashed maps.
template <> struct std::hash<engine::Vector2Int> {
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        // Packs x into the upper 32 bits and y into the lower, so distinct points give distinct
        // 64-bit values before hashing. The unsigned cast stops a negative y from sign-extending
        // over x: (1,-1) packs to 0x1FFFFFFFF.
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
    }
};
