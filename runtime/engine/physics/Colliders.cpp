// The 3D shapes: closest points and ray casts in world space, through each object's transform.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/physics/CapsuleCollider.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/PhysicsSystem.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/physics/SlabTest.h"
#include "runtime/engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Answers closest-point, bounds and ray questions for the 3D box, sphere and capsule. Pose()
// copies an object's matrices, rotation and scale, and the methods ending in At compute from that
// copy, so one pose can serve many questions. The box is solved in local space and mapped back,
// while the sphere and capsule are first turned into world-space centres, segments and radii. A
// ray that starts inside a shape misses it, and the RaycastHit is written only once a hit is
// certain. OnEnable adds the collider to the current PhysicsSystem, whose list the Physics queries
// walk.
HF_REGISTER_COMPONENT(engine::BoxCollider)
HF_REGISTER_COMPONENT(engine::SphereCollider)
HF_REGISTER_COMPONENT(engine::CapsuleCollider)

namespace {

float MaxAbs(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// Projects p onto the line through a and b, then clamps to the segment. With a = (0,0,0), b =
// (0,2,0) and p = (1,3,0), t is 6/4, clamped to 1, which gives b.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    // A capsule shrunk to a sphere has equal ends; returning here avoids dividing zero by zero.
    if (len2 <= 0.0f) {
        return a;
    }
    const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Nearest t >= 0 where the ray meets the sphere from outside; negative when it does not.
float RaySphere(Vector3 origin, Vector3 dir, Vector3 center, float radius) {
    // The quadratic t*t + 2*b*t + c = 0 has no factor for the length of dir, so dir must be a unit
    // vector. From 5 units before the centre of a sphere of radius 1, b = -5, c = 24 and h = 1, so
    // t = 4.
    const Vector3 oc = origin - center;
    const float b = Vector3::Dot(oc, dir);
    const float c = Vector3::Dot(oc, oc) - radius * radius;
    const float h = b * b - c;
    if (h < 0.0f) {
        return -1.0f;
    }
    return -b - std::sqrt(h);
}

bool Accept(float t, float maxDistance) {
    return t >= 0.0f && t <= maxDistance;
}

} // namespace

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

// The body's transform wins over the collider's, so a hit on a child shape reports the body's
// object.
Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody()) {
        return rb->transform();
    }
    return collider ? collider->transform() : nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() != nullptr ? gameObject()->GetComponentInParent<Rigidbody>(true) : nullptr;
}

void Collider::OnEnable() {
    PhysicsSystem::Current().Add(*this);
}

// The pose is a snapshot; take a new one after the transform moves.
ColliderPose Collider::Pose() const {
    const Transform* t = transform();
    ColliderPose pose;
    pose.localToWorld = t->localToWorldMatrix();
    pose.worldToLocal = pose.localToWorld.inverse();
    pose.rotation = t->rotation();
    pose.lossyScale = t->lossyScale();
    return pose;
}

// --- Box ---

Vector3 BoxCollider::WorldCenterAt(const ColliderPose& pose) const {
    return pose.localToWorld.MultiplyPoint3x4(center_);
}

Bounds BoxCollider::BoundsAt(const ColliderPose& pose) const {
    const Vector3 e = size_ * 0.5f;
    Bounds b(pose.localToWorld.MultiplyPoint3x4(center_), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i choose the signs: i = 5 gives (+x, -y, +z). All eight corners
        // are needed because rotation can make any of them the extreme one on a world axis.
        const Vector3 corner{(i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z};
        b.Encapsulate(pose.localToWorld.MultiplyPoint3x4(center_ + corner));
    }
    return b;
}

Vector3 BoxCollider::ClosestPointAt(const ColliderPose& pose, Vector3 position) const {
    const Vector3 local = pose.worldToLocal.MultiplyPoint3x4(position) - center_;
    const Vector3 e = size_ * 0.5f;
    const Vector3 clamped{std::clamp(local.x, -e.x, e.x), std::clamp(local.y, -e.y, e.y),
                          std::clamp(local.z, -e.z, e.z)};
    // The point is inside or on the box. Returning the input itself avoids rounding from a trip
    // through both matrices, so callers measure a distance of exactly zero.
    if (clamped == local) {
        return position;
    }
    return pose.localToWorld.MultiplyPoint3x4(center_ + clamped);
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const ColliderPose pose = Pose();
    // The local ray is the world ray mapped by the inverse transform, so its parameter stays the
    // world distance.
    const Vector3 o = pose.worldToLocal.MultiplyPoint3x4(ray.origin()) - center_;
    // d must not be normalised. At scale 2 a unit world direction becomes 0.5 local units long, so
    // a face 3 local units away is reached at t = 6, its world distance.
    const Vector3 d = pose.worldToLocal.MultiplyVector(ray.direction());
    const Vector3 e = size_ * 0.5f;
    const SlabCrossing c = CrossSlabs<3>(o, d, e);
    const float tEnter = c.tEnter;
    const float tExit = c.tExit;
    const int axis = c.axis;
    const float sign = c.sign;
    if (c.parallelOutside || axis < 0 || tEnter > tExit || !Accept(tEnter, maxDistance)) {
        return false; // missed, behind, too far, or starting inside
    }
    Vector3 n;
    n[axis] = sign;
    const Vector3 scale = pose.lossyScale;
    // n has one non-zero component, so after normalising only the sign of that axis's scale
    // matters: it turns the normal round on a mirrored axis. A zero scale counts as 1 to avoid
    // dividing by zero.
    Vector3 scaled{n.x / (scale.x != 0.0f ? scale.x : 1.0f), n.y / (scale.y != 0.0f ? scale.y : 1.0f),
                   n.z / (scale.z != 0.0f ? scale.z : 1.0f)};
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = tEnter;
    hit.point = ray.GetPoint(tEnter);
    hit.normal = (pose.rotation * scaled).normalized();
    return true;
}

// --- Sphere ---

float SphereCollider::WorldRadiusAt(const ColliderPose& pose) const {
    // The largest axis scale applies to the whole sphere, so it stays round: radius 0.5 under
    // scale (1, -3, 2) becomes 1.5.
    return radius_ * MaxAbs(pose.lossyScale);
}

Vector3 SphereCollider::WorldCenterAt(const ColliderPose& pose) const {
    return pose.localToWorld.MultiplyPoint3x4(center_);
}

Bounds SphereCollider::BoundsAt(const ColliderPose& pose) const {
    const float r = WorldRadiusAt(pose);
    return Bounds(WorldCenterAt(pose), Vector3{r, r, r} * 2.0f);
}

Vector3 SphereCollider::ClosestPointAt(const ColliderPose& pose, Vector3 position) const {
    const Vector3 c = WorldCenterAt(pose);
    const Vector3 d = position - c;
    const float r = WorldRadiusAt(pose);
    if (d.sqrMagnitude() <= r * r) {
        return position;
    }
    return c + d.normalized() * r;
}

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const ColliderPose pose = Pose();
    const Vector3 c = WorldCenterAt(pose);
    const float r = WorldRadiusAt(pose);
    // The test is strict, so a ray starting exactly on the surface goes on: aimed at the centre it
    // hits at t = 0, aimed away it gets a negative t and misses.
    if ((ray.origin() - c).sqrMagnitude() < r * r) {
        return false;
    }
    const float t = RaySphere(ray.origin(), ray.direction(), c, r);
    if (!Accept(t, maxDistance)) {
        return false;
    }
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).normalized();
    return true;
}

// --- Capsule ---

void CapsuleCollider::WorldSegmentAt(const ColliderPose& pose, Vector3& a, Vector3& b, float& radius) const {
    const Vector3 scale = pose.lossyScale;
    Vector3 axis;
    axis[direction_] = 1.0f;
    float radial = 0.0f;
    // The radius follows the larger scale of the two axes across the capsule.
    for (int i = 0; i < 3; ++i) {
        if (i != direction_) {
            radial = std::max(radial, std::fabs(scale[i]));
        }
    }
    radius = radius_ * radial;
    const float axial = std::fabs(scale[direction_]);
    // height_ includes the round ends: height 2 and radius 0.5 at scale 1 leave a segment reaching
    // 0.5 either side of the centre. A height below twice the radius gives 0, and the capsule acts
    // as a sphere.
    const float halfWorld = std::max(0.0f, height_ * 0.5f * axial - radius);
    const Vector3 c = pose.localToWorld.MultiplyPoint3x4(center_);
    const Vector3 dir = pose.rotation * axis;
    a = c - dir * halfWorld;
    b = c + dir * halfWorld;
}

Vector3 CapsuleCollider::WorldCenterAt(const ColliderPose& pose) const {
    return pose.localToWorld.MultiplyPoint3x4(center_);
}

Bounds CapsuleCollider::BoundsAt(const ColliderPose& pose) const {
    Vector3 a, b;
    float r = 0.0f;
    WorldSegmentAt(pose, a, b, r);
    Bounds out;
    out.SetMinMax(Vector3::Min(a, b) - Vector3{r, r, r}, Vector3::Max(a, b) + Vector3{r, r, r});
    return out;
}

Vector3 CapsuleCollider::ClosestPointAt(const ColliderPose& pose, Vector3 position) const {
    Vector3 a, b;
    float r = 0.0f;
    WorldSegmentAt(pose, a, b, r);
    const Vector3 q = ClosestOnSegment(a, b, position);
    const Vector3 d = position - q;
    if (d.sqrMagnitude() <= r * r) {
        return position;
    }
    return q + d.normalized() * r;
}

bool CapsuleCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    Vector3 a, b;
    float r = 0.0f;
    WorldSegment(a, b, r);
    const Vector3 ro = ray.origin();
    const Vector3 rd = ray.direction();
    // This must come before the cap tests. From the centre of a capsule whose segment ends are 1.5
    // away, with radius 0.5, a ray along the axis would otherwise hit an end sphere inside the
    // capsule at t = 1.
    if ((ro - ClosestOnSegment(a, b, ro)).sqrMagnitude() < r * r) {
        return false;
    }
    float best = -1.0f;
    auto consider = [&](float t) {
        if (t >= 0.0f && (best < 0.0f || t < best)) {
            best = t;
        }
    };
    consider(RaySphere(ro, rd, a, r));
    consider(RaySphere(ro, rd, b, r));
    // The side: the ray against the infinite cylinder, kept where it lies between the caps.
    const Vector3 ba = b - a;
    const float baba = Vector3::Dot(ba, ba);
    if (baba > 0.0f) {
        const Vector3 oa = ro - a;
        const float bard = Vector3::Dot(ba, rd);
        const float baoa = Vector3::Dot(ba, oa);
        // The equation is multiplied through by baba and takes rd as a unit vector. A falls to
        // zero when the ray runs along the axis, where the end spheres alone give the hit.
        const float A = baba - bard * bard;
        const float B = baba * Vector3::Dot(rd, oa) - baoa * bard;
        const float C = baba * Vector3::Dot(oa, oa) - baoa * baoa - r * r * baba;
        const float h = B * B - A * C;
        if (A > 1e-12f && h >= 0.0f) {
            const float t = (-B - std::sqrt(h)) / A;
            // y is the position along the axis scaled by baba, so 0 to baba spans the segment from
            // a to b; outside it the end spheres decide.
            const float y = baoa + t * bard;
            if (y > 0.0f && y < baba) {
                consider(t);
            }
        }
    }
    if (!Accept(best, maxDistance)) {
        return false;
    }
    hit.collider = const_cast<CapsuleCollider*>(this);
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    hit.normal = (hit.point - ClosestOnSegment(a, b, hit.point)).normalized();
    return true;
}

} // namespace engine
