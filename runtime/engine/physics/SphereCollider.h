#pragma once
// SphereCollider: a sphere of `radius` around `center` (local space); its world radius is scaled by
// the object's largest scale. A component owned by the object's registry.

#include "runtime/engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    HF_COMPONENT(SphereCollider, "engine::SphereCollider")
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 c) { center_ = c; }
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; }

    float WorldRadius() const { return WorldRadiusAt(Pose()); }
    float WorldRadiusAt(const ColliderPose& pose) const;
    Bounds BoundsAt(const ColliderPose& pose) const override;
    Vector3 ClosestPointAt(const ColliderPose& pose, Vector3 position) const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    Vector3 WorldCenterAt(const ColliderPose& pose) const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

} // namespace engine
