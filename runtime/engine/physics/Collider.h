#pragma once
// Collider: a 3D shape on an object, found by the physics queries (Physics::Raycast and the
// others) and paired at each fixed step for trigger and collision callbacks (see PhysicsSystem).
// The shape follows its object's transform (position, rotation, scale). Subclasses give the
// shape: BoxCollider, SphereCollider, CapsuleCollider, CharacterController. A component: the
// object's registry owns it. RaycastHit is the answer of a ray query.

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/math/Bounds.h"
#include "runtime/engine/math/Matrix4x4.h"
#include "runtime/engine/math/Quaternion.h"
#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    // The hit collider's rigidbody, or null.
    Rigidbody* rigidbody() const;
    // The rigidbody's transform when there is one, else the collider's.
    Transform* transform() const;
};

// Where a collider's object lies in the world, read from its transform at one moment (each read
// walks the object's parents). The shape's answers from a pose equal those read from the transform
// while the transform stays put, so a pass that asks a shape many questions (the contact pass of a
// fixed step) reads the pose once.
struct ColliderPose {
    Matrix4x4 localToWorld;
    Matrix4x4 worldToLocal;
    Quaternion rotation;
    Vector3 lossyScale;
};

class Collider : public Behaviour {
public:
    Collider() = default;
    Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) {}

    std::string GetTypeName() const override { return "engine::Collider"; }

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool trigger) { isTrigger_ = trigger; }
    // The Rigidbody on this object or the nearest parent, or null.
    Rigidbody* attachedRigidbody() const;
    // True while enabled on an object active in the hierarchy.
    bool IsLive() const { return isActiveAndEnabled(); }

    // The object's pose in the world now.
    ColliderPose Pose() const;

    // The world box around the shape.
    Bounds bounds() const { return BoundsAt(Pose()); }
    // The point of the shape nearest to `position` (the position itself when inside).
    Vector3 ClosestPoint(Vector3 position) const { return ClosestPointAt(Pose(), position); }
    // Casts the ray against this collider alone.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
    // A point inside the shape, where overlap searches start.
    Vector3 WorldCenter() const { return WorldCenterAt(Pose()); }

    // The same, with the object at `pose`.
    virtual Bounds BoundsAt(const ColliderPose& pose) const = 0;
    virtual Vector3 ClosestPointAt(const ColliderPose& pose, Vector3 position) const = 0;
    virtual Vector3 WorldCenterAt(const ColliderPose& pose) const = 0;

    void OnEnable() override;

private:
    bool isTrigger_ = false;
};

} // namespace engine
