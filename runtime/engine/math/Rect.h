#pragma once
// Rect: an axis-aligned 2D rectangle by position (x, y) and size (width, height), as UI and screen
// maths use it. Setting xMin/yMin moves that edge and keeps the opposite one; a negative size is
// allowed. A plain value; == is exact.

#include "runtime/engine/math/Vector2.h"

#include <string>

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    void Set(float newX, float newY, float newWidth, float newHeight) {
        *this = {newX, newY, newWidth, newHeight};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    void set_xMin(float v) {
        float oldMax = xMax();
        x = v;
        width = oldMax - x;
    }
    void set_yMin(float v) {
        float oldMax = yMax();
        y = v;
        height = oldMax - y;
    }
    void set_xMax(float v) { width = v - x; }
    void set_yMax(float v) { height = v - y; }

    Vector2 position() const { return {x, y}; }
    void set_position(Vector2 v) {
        x = v.x;
        y = v.y;
    }
    Vector2 size() const { return {width, height}; }
    void set_size(Vector2 v) {
        width = v.x;
        height = v.y;
    }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    void set_center(Vector2 v) {
        x = v.x - width / 2.0f;
        y = v.y - height / 2.0f;
    }
    Vector2 min() const { return {xMin(), yMin()}; }
    void set_min(Vector2 v) {
        set_xMin(v.x);
        set_yMin(v.y);
    }
    Vector2 max() const { return {xMax(), yMax()}; }
    void set_max(Vector2 v) {
        set_xMax(v.x);
        set_yMax(v.y);
    }

    // Min edges inclusive, max edges exclusive. With allowInverse, a rect of negative size also
    // contains the points between its edges.
    bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    bool Contains(Vector2 point, bool allowInverse) const;
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // The point's position inside the rect as fractions in [0,1] (clamped).
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.x, rect.xMax(), point.x),
                Mathf::InverseLerp(rect.y, rect.yMax(), point.y)};
    }
    // The point at the given fractions of the rect (clamped to the rect).
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized) {
        return {Mathf::Lerp(rect.x, rect.xMax(), normalized.x),
                Mathf::Lerp(rect.y, rect.yMax(), normalized.y)};
    }

    constexpr bool operator==(const Rect&) const = default;

    // "(x:0.00, y:0.00, width:0.00, height:0.00)".
    std::string ToString() const;
};

} // namespace engine
