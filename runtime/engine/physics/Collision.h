#pragma once
// Collision: what OnCollisionEnter and OnCollisionExit get about the other side of a contact: its
// collider, object, rigidbody and transform, the velocity of the two bodies relative to each other
// and the contact points. A value built by PhysicsSystem for the call; pointers are valid during
// the call only.

#include "runtime/engine/math/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.0f;
};

class Collision {
public:
    Collider* collider() const { return collider_; }
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const { return rigidbody_; }
    Transform* transform() const;
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    ContactPoint GetContact(int index) const { return contacts_.at(index); }

private:
    friend class PhysicsSystem;
    Collider* collider_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;
    Vector3 relativeVelocity_;
    std::vector<ContactPoint> contacts_;
};

} // namespace engine
