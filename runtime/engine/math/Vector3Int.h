/*
 * Does cell arithmetic in plain int, component by component; float appears only in the length
 * functions and in conversions to and from Vector3. Going from Vector3 to cells is explicit, since
 * the caller has to pick floor, ceiling or rounding. Equality and the std::hash specialisation at
 * the end read the same three fields and must change together, or lookups in hashed containers
 * stop finding equal keys.
 */
#pragma once
// Vector3Int: a 3D integer point (grid cells). A plain value; == is exact. Converts implicitly to
// Vector3.

#include "runtime/engine/math/Mathf.h"
#include "runtime/engine/math/Vector3.h"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // Exact while a component's size is at most 16777216 (2^24); beyond that, float can't hold
    // every int and neighbouring cells may convert to the same point.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    int& operator[](int index);
    int operator[](int index) const;

    void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    // Computed in int, so the sum has to fit: with three equal components the largest usable value
    // is 26754. magnitude() and Distance() inherit this limit.
    int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
    void Clamp(Vector3Int min, Vector3Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
    static Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Rounds down, not towards zero, so -0.5 lands in cell -1 and cells keep the same width on
    // both sides of the origin.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator*(Vector3Int o) const { return {x * o.x, y * o.y, z * o.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator*(int d) const { return {x * d, y * d, z * d}; }
    // Truncates towards zero, so -3 / 2 is -1 where a floor would give -2; d must not be 0.
    constexpr Vector3Int operator/(int d) const { return {x / d, y / d, z / d}; }
    Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
    Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3Int&) const = default;

    // "(1, 2, 3)".
    std::string ToString() const;
};

constexpr Vector3Int operator*(int d, Vector3Int v) {
    return v * d;
}

} // namespace engine

// Grid cells are used as keys of hashed maps.
template <> struct std::hash<engine::Vector3Int> {
    // Multiplying by 31 makes the order of components count. If std::hash<int> returns its
    // argument, (1, 2, 3) gives (1 * 31 + 2) * 31 + 3 = 1026, while (3, 2, 1) gives 2946. Overflow
    // just wraps, as size_t is unsigned.
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        std::size_t h = std::hash<int>()(v.x);
        h = h * 31 + std::hash<int>()(v.y);
        return h * 31 + std::hash<int>()(v.z);
    }
};
