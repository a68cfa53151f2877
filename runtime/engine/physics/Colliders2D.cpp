// The 2D shapes in their objects' X-Y planes.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider2D.h"
#include "runtime/engine/physics/CircleCollider2D.h"
#include "runtime/engine/physics/Collider2D.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "runtime/engine/physics/Rigidbody2D.h"
#include "runtime/engine/physics/SlabTest.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Gives the 2D box and circle their closest points and ray hits, adding or dropping a z coordinate
// around the 3D Transform. Unlike the 3D shapes, they report a ray that starts inside as a hit at
// distance zero, with the normal facing back along the ray. Raycast expects a unit direction,
// which Physics2D::RaycastAll provides, so that the ray parameter is a distance. OverlapPoint
// builds on the shape's own ClosestPoint, and OnEnable hands the collider to the current
// PhysicsSystem.
HF_REGISTER_COMPONENT(engine::BoxCollider2D)
HF_REGISTER_COMPONENT(engine::CircleCollider2D)

namespace {

Vector3 To3(Vector2 v, float z = 0.0f) {
    return {v.x, v.y, z};
}
Vector2 To2(Vector3 v) {
    return {v.x, v.y};
}

} // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    if (Rigidbody2D* rb = rigidbody()) {
        return rb->transform();
    }
    return collider ? collider->transform() : nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() != nullptr ? gameObject()->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

// ClosestPoint returns a contained point unchanged, at distance zero. The limit applies to the
// squared distance, so 1e-10 still accepts a point 1e-5 units outside.
bool Collider2D::OverlapPoint(Vector2 point) const {
    return (ClosestPoint(point) - point).sqrMagnitude() <= 1e-10f;
}

void Collider2D::OnEnable() {
    PhysicsSystem::Current().Add(*this);
}

// --- Box ---

Vector2 BoxCollider2D::WorldCenter() const {
    return To2(transform()->TransformPoint(To3(offset())));
}

Vector2 BoxCollider2D::ClosestPoint(Vector2 position) const {
    const Transform* t = transform();
    const float z = t->position().z;
    // The point takes the object's own z so that it lies level with the object; on a tilted object
    // another z would leak into local x and y.
    const Vector2 local = To2(t->InverseTransformPoint(To3(position, z))) - offset();
    const Vector2 e = size_ * 0.5f;
    const Vector2 clamped{std::clamp(local.x, -e.x, e.x), std::clamp(local.y, -e.y, e.y)};
    if (clamped == local) {
        return position;
    }
    return To2(t->TransformPoint(To3(offset() + clamped)));
}

bool BoxCollider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit2D& hit) const {
    const Transform* t = transform();
    const float z = t->position().z;
    const Vector2 o = To2(t->InverseTransformPoint(To3(origin, z))) - offset();
    const Vector2 d = To2(t->InverseTransformVector(To3(direction)));
    const Vector2 e = size_ * 0.5f;
    const SlabCrossing c = CrossSlabs<2>(o, d, e);
    const float tEnter = c.tEnter;
    const float tExit = c.tExit;
    const int axis = c.axis;
    const float sign = c.sign;
    // A negative tExit puts the whole box behind the origin. A negative tEnter alone means the ray
    // starts inside, which is handled below as a hit.
    if (c.parallelOutside || tEnter > tExit || tExit < 0.0f) {
        return false;
    }
    hit.collider = const_cast<BoxCollider2D*>(this);
    if (tEnter <= 0.0f || axis < 0) {
        // 2D queries start inside colliders: the hit is the origin itself.
        hit.distance = 0.0f;
        hit.point = origin;
        hit.normal = direction * -1.0f;
        return true;
    }
    if (tEnter > maxDistance) {
        // The collider was set above, and a RaycastHit2D converts to true while it is non-null, so
        // a miss has to clear it.
        hit.collider = nullptr;
        return false;
    }
    Vector2 n;
    n[axis] = sign;
    const Vector3 scale = t->lossyScale();
    const Vector3 scaled{n.x / (scale.x != 0.0f ? scale.x : 1.0f), n.y / (scale.y != 0.0f ? scale.y : 1.0f),
                         0.0f};
    hit.distance = tEnter;
    hit.point = origin + direction * tEnter;
    hit.normal = To2(t->rotation() * scaled).normalized();
    return true;
}

// --- Circle ---

float CircleCollider2D::WorldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // The z scale plays no part: radius 0.5 under scale (2, -3, 10) becomes 1.5.
    return radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
}

Vector2 CircleCollider2D::WorldCenter() const {
    return To2(transform()->TransformPoint(To3(offset())));
}

Vector2 CircleCollider2D::ClosestPoint(Vector2 position) const {
    const Vector2 c = WorldCenter();
    const Vector2 d = position - c;
    const float r = WorldRadius();
    if (d.sqrMagnitude() <= r * r) {
        return position;
    }
    return c + d.normalized() * r;
}

bool CircleCollider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance,
                               RaycastHit2D& hit) const {
    const Vector2 c = WorldCenter();
    const float r = WorldRadius();
    const Vector2 oc = origin - c;
    // This has to precede the root test: from inside, the nearer root is negative and would count
    // as a miss.
    if (oc.sqrMagnitude() <= r * r) {
        hit.collider = const_cast<CircleCollider2D*>(this);
        hit.distance = 0.0f;
        hit.point = origin;
        hit.normal = direction * -1.0f;
        return true;
    }
    const float b = Vector2::Dot(oc, direction);
    const float h = b * b - (oc.sqrMagnitude() - r * r);
    if (h < 0.0f) {
        return false;
    }
    // The nearer root, for a unit direction: from 3 units before the centre of a circle of radius
    // 1, b = -3 and h = 1, so t = 2.
    const float t = -b - std::sqrt(h);
    if (t < 0.0f || t > maxDistance) {
        return false;
    }
    hit.collider = const_cast<CircleCollider2D*>(this);
    hit.distance = t;
    hit.point = origin + direction * t;
    hit.normal = (hit.point - c).normalized();
    return true;
}

} // namespace engine
