#pragma once
// RectInt: an axis-aligned integer rectangle (pixel and grid areas). xMin/xMax are the smaller and
// larger edges even when the size is negative, as the engine reads them. A plain value; == is exact.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector2Int.h"

#include <string>
#include <vector>

namespace engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int width_, int height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    int xMin() const { return Mathf::Min(x, x + width); }
    int yMin() const { return Mathf::Min(y, y + height); }
    int xMax() const { return Mathf::Max(x, x + width); }
    int yMax() const { return Mathf::Max(y, y + height); }
    void set_xMin(int v) {
        int oldMax = xMax();
        x = v;
        width = oldMax - x;
    }
    void set_yMin(int v) {
        int oldMax = yMax();
        y = v;
        height = oldMax - y;
    }
    void set_xMax(int v) { width = v - x; }
    void set_yMax(int v) { height = v - y; }

    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vector2Int position() const { return {x, y}; }
    void set_position(Vector2Int v) {
        x = v.x;
        y = v.y;
    }
    Vector2Int size() const { return {width, height}; }
    void set_size(Vector2Int v) {
        width = v.x;
        height = v.y;
    }
    Vector2Int min() const { return {xMin(), yMin()}; }
    void set_min(Vector2Int v) {
        set_xMin(v.x);
        set_yMin(v.y);
    }
    Vector2Int max() const { return {xMax(), yMax()}; }
    void set_max(Vector2Int v) {
        set_xMax(v.x);
        set_yMax(v.y);
    }
    void SetMinMax(Vector2Int minPosition, Vector2Int maxPosition) {
        x = minPosition.x;
        y = minPosition.y;
        width = maxPosition.x - x;
        height = maxPosition.y - y;
    }

    // Min edges inclusive, max edges exclusive.
    bool Contains(Vector2Int p) const {
        return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
    }
    bool Overlaps(const RectInt& other) const {
        return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() &&
               other.yMax() > yMin();
    }
    // Shrinks this rect to lie inside `bounds`.
    void ClampToBounds(const RectInt& bounds);
    // Every cell inside, row by row from the minimum corner.
    std::vector<Vector2Int> allPositionsWithin() const;

    constexpr bool operator==(const RectInt&) const = default;

    // "(x:0, y:0, width:0, height:0)".
    std::string ToString() const;
};

} // namespace engine
