#pragma once
// Collider2D: a 2D shape in its object's X-Y plane (following position, Z rotation and scale),
// found by Physics2D's queries and paired at each fixed step for the 2D trigger callbacks.
// Subclasses: BoxCollider2D, CircleCollider2D. A component owned by the object's registry.
// RaycastHit2D is the answer of a 2D ray query (collider null when nothing was hit).

#include "runtime/engine/core/Behaviour.h"
#include "runtime/engine/math/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

class Collider2D : public Behaviour {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other)
        : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

    std::string GetTypeName() const override { return "engine::Collider2D"; }

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool trigger) { isTrigger_ = trigger; }
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 o) { offset_ = o; }
    Rigidbody2D* attachedRigidbody() const;

    virtual Vector2 ClosestPoint(Vector2 position) const = 0;
    virtual bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit) const = 0;
    virtual Vector2 WorldCenter() const = 0;
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;

private:
    bool isTrigger_ = false;
    Vector2 offset_;
};

} // namespace engine
