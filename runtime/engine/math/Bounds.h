#pragma once
// Bounds: an axis-aligned box by center and extents (half the size), as renderers and colliders
// report their volume. Contains and Intersects include the faces. A plain value; == compares
// center and extents with the vector tolerance.

#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Vector3.h"

#include <string>

namespace engine {

class Bounds {
public:
    constexpr Bounds() = default;
    Bounds(Vector3 center, Vector3 size) : center_(center), extents_(size * 0.5f) {}

    Vector3 center() const { return center_; }
    void set_center(Vector3 v) { center_ = v; }
    Vector3 size() const { return extents_ * 2.0f; }
    void set_size(Vector3 v) { extents_ = v * 0.5f; }
    Vector3 extents() const { return extents_; }
    void set_extents(Vector3 v) { extents_ = v; }
    Vector3 min() const { return center_ - extents_; }
    void set_min(Vector3 v) { SetMinMax(v, max()); }
    Vector3 max() const { return center_ + extents_; }
    void set_max(Vector3 v) { SetMinMax(min(), v); }

    void SetMinMax(Vector3 min, Vector3 max) {
        extents_ = (max - min) * 0.5f;
        center_ = min + extents_;
    }
    // Grows the box to include the point / the other box.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& bounds) {
        Encapsulate(bounds.center_ - bounds.extents_);
        Encapsulate(bounds.center_ + bounds.extents_);
    }
    // Grows the size by `amount` on every axis (the extents by half of it).
    void Expand(float amount) { extents_ += Vector3(amount, amount, amount) * 0.5f; }
    void Expand(Vector3 amount) { extents_ += amount * 0.5f; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& bounds) const;
    bool IntersectRay(const Ray& ray) const {
        float d;
        return IntersectRay(ray, d);
    }
    // Distance along the ray to the first face hit; negative when the ray starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    Vector3 ClosestPoint(Vector3 point) const { return Vector3::Max(min(), Vector3::Min(max(), point)); }
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    bool operator==(const Bounds& o) const { return center_ == o.center_ && extents_ == o.extents_; }

    // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)".
    std::string ToString() const {
        return "Center: " + center_.ToString() + ", Extents: " + extents_.ToString();
    }

private:
    Vector3 center_;
    Vector3 extents_;
};

} // namespace engine
