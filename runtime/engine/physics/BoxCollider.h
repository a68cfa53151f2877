#pragma once
// BoxCollider: a box of `size` around `center`, in the object's local space (so it turns and
// scales with the object). A component owned by the object's registry.

#include "runtime/engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    HF_COMPONENT(BoxCollider, "engine::BoxCollider")
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 c) { center_ = c; }
    Vector3 size() const { return size_; }
    void set_size(Vector3 s) { size_ = s; }

    Bounds BoundsAt(const ColliderPose& pose) const override;
    Vector3 ClosestPointAt(const ColliderPose& pose, Vector3 position) const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    Vector3 WorldCenterAt(const ColliderPose& pose) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

} // namespace engine
