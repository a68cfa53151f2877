#pragma once
// CapsuleCollider: a capsule of `radius` and total `height` around `center` along a local axis
// (`direction` 0 = X, 1 = Y, 2 = Z). A component owned by the object's registry.

#include "runtime/engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    HF_COMPONENT(CapsuleCollider, "engine::CapsuleCollider")
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 c) { center_ = c; }
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r; }
    float height() const { return height_; }
    void set_height(float h) { height_ = h; }
    int direction() const { return direction_; }
    void set_direction(int axis) { direction_ = axis < 0 || axis > 2 ? 1 : axis; }

    // The world segment the capsule is rounded around, and its world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& radius) const { WorldSegmentAt(Pose(), a, b, radius); }
    void WorldSegmentAt(const ColliderPose& pose, Vector3& a, Vector3& b, float& radius) const;
    Bounds BoundsAt(const ColliderPose& pose) const override;
    Vector3 ClosestPointAt(const ColliderPose& pose, Vector3 position) const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    Vector3 WorldCenterAt(const ColliderPose& pose) const override;

protected:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

} // namespace engine
