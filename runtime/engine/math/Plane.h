#pragma once
// Plane: the set of points p with Dot(normal, p) + distance == 0, normal of unit length. Used to
// intersect pointer rays with the ground and with UI planes. A plain value.

#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Vector3.h"

#include <string>

namespace engine {

class Plane {
public:
    constexpr Plane() = default;
    // Through inPoint, facing inNormal.
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal_(inNormal.normalized()), distance_(-Vector3::Dot(normal_, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal_(inNormal.normalized()), distance_(d) {}
    // Through three points, facing the side from which a, b, c run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

    Vector3 normal() const { return normal_; }
    void set_normal(Vector3 v) { normal_ = v; }
    float distance() const { return distance_; }
    void set_distance(float d) { distance_ = d; }
    Plane flipped() const { return Plane(-normal_, -distance_); }

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
        normal_ = inNormal.normalized();
        distance_ = -Vector3::Dot(normal_, inPoint);
    }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) {
        normal_ = Vector3::Cross(b - a, c - a).normalized();
        distance_ = -Vector3::Dot(normal_, a);
    }
    void Flip() {
        normal_ = -normal_;
        distance_ = -distance_;
    }
    void Translate(Vector3 translation) { distance_ += Vector3::Dot(normal_, translation); }

    // Signed distance: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal_, point) + distance_; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const {
        float da = GetDistanceToPoint(a);
        float db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal_ * GetDistanceToPoint(point); }

    // Distance along the ray to the plane in `enter`. False when the ray is parallel (enter 0) or
    // the plane lies behind the origin (enter negative: the distance backwards).
    bool Raycast(const Ray& ray, float& enter) const {
        float vdot = Vector3::Dot(ray.direction(), normal_);
        float ndot = -Vector3::Dot(ray.origin(), normal_) - distance_;
        if (Mathf::Approximately(vdot, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }

    // "(normal:(0.0, 1.0, 0.0), distance:0.0)".
    std::string ToString() const;

private:
    Vector3 normal_;
    float distance_ = 0.0f;
};

} // namespace engine
