#pragma once
// Ray: a half-line from an origin along a unit direction (camera picking, physics queries). The
// direction is normalised when set. Ray2D is its 2D counterpart for 2D physics. Plain values.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <string>

namespace engine {

class Ray {
public:
    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

    Vector3 origin() const { return origin_; }
    void set_origin(Vector3 v) { origin_ = v; }
    Vector3 direction() const { return direction_; }
    void set_direction(Vector3 v) { direction_ = v.normalized(); }
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    bool operator==(const Ray& o) const { return origin_ == o.origin_ && direction_ == o.direction_; }

    // "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)".
    std::string ToString() const {
        return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString();
    }

private:
    Vector3 origin_;
    Vector3 direction_;
};

class Ray2D {
public:
    constexpr Ray2D() = default;
    Ray2D(Vector2 origin, Vector2 direction) : origin_(origin), direction_(direction.normalized()) {}

    Vector2 origin() const { return origin_; }
    void set_origin(Vector2 v) { origin_ = v; }
    Vector2 direction() const { return direction_; }
    void set_direction(Vector2 v) { direction_ = v.normalized(); }
    Vector2 GetPoint(float distance) const { return origin_ + direction_ * distance; }

    bool operator==(const Ray2D& o) const { return origin_ == o.origin_ && direction_ == o.direction_; }

    std::string ToString() const {
        return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString();
    }

private:
    Vector2 origin_;
    Vector2 direction_;
};

} // namespace engine
