/*
 * Runs the 3D and 2D scene queries by testing the current PhysicsSystem's colliders one after
 * another. Candidates and Candidates2D first filter that list by layer and trigger setting, and
 * the shapes' own Raycast, ClosestPoint or OverlapPoint then decide. The ray overloads lead to
 * RaycastAll, which collects and sorts the hits, so asking for one hit costs as much as asking for
 * all. SphereCast instead steps along the ray using closest points. Gravity and trigger settings
 * are read from and written to the current system, with separate values for 3D and 2D.
 */
#include "runtime/engine/physics/Physics.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/physics/Physics2D.h"
#include "runtime/engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The layer number is used as a bit position, so it must lie in 0 to 31. Layer 2 gives bit 4,
// which DefaultRaycastLayers lacks, so such an object is left out by default.
bool InMask(const Component& c, int layerMask) {
    const GameObject* go = c.gameObject();
    return go != nullptr && (layerMask & (1 << go->layer())) != 0;
}

// The result is a new vector in the system's own order; the stable sort in RaycastAll and the
// overlap queries rely on that order.
std::vector<Collider*> Candidates(int layerMask) {
    const PhysicsSystem& system = PhysicsSystem::Current();
    std::vector<Collider*> out;
    for (Collider* c : system.Colliders()) {
        if (InMask(*c, layerMask) && (system.queriesHitTriggers || !c->isTrigger())) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<Collider2D*> Candidates2D(int layerMask) {
    const PhysicsSystem& system = PhysicsSystem::Current();
    std::vector<Collider2D*> out;
    for (Collider2D* c : system.Colliders2D()) {
        if (InMask(*c, layerMask) && (system.queriesHitTriggers2D || !c->isTrigger())) {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

Vector3 Physics::gravity() {
    return PhysicsSystem::Current().gravity;
}
void Physics::set_gravity(Vector3 g) {
    PhysicsSystem::Current().gravity = g;
}
bool Physics::queriesHitTriggers() {
    return PhysicsSystem::Current().queriesHitTriggers;
}
void Physics::set_queriesHitTriggers(bool hit) {
    PhysicsSystem::Current().queriesHitTriggers = hit;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    // Writing the distance test as a negation also rejects NaN, which a plain maxDistance < 0
    // would let through.
    if (ray.direction().sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) {
        return hits;
    }
    for (Collider* c : Candidates(layerMask)) {
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance)) {
            hits.push_back(hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask) {
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask);
}

// On a miss, hit keeps whatever the caller had in it, so read it only after a true result.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) {
        return false;
    }
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

// The segment's length limits the cast: from (0,0,0) to (0,3,4) it is 5, so colliders past the end
// are not reported.
bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask) {
    const Vector3 d = end - start;
    return Raycast(Ray(start, d), hit, d.magnitude(), layerMask);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask) {
    if (ray.direction().sqrMagnitude() == 0.0f || radius < 0.0f) {
        return false;
    }
    bool found = false;
    for (Collider* c : Candidates(layerMask)) {
        // One pose serves all the steps below, which saves rebuilding and inverting the matrix for
        // up to 256 closest-point calls.
        const ColliderPose pose = c->Pose();
        const Vector3 start = ray.origin();
        if ((c->ClosestPointAt(pose, start) - start).magnitude() <= radius) {
            continue; // already touching at the start
        }
        // Conservative advancement: step by the free distance until the sphere touches.
        float t = 0.0f;
        // No part of the collider is nearer than q, so moving by gap cannot jump through it. With
        // radius 0.5 and a wall 3 units straight ahead, the first gap is 2.5, and at t = 2.5 the
        // gap is 0, a hit. On slanted surfaces the gaps only shrink towards zero, so the 1e-4
        // tolerance ends the search. A collider not reached within 256 steps counts as missed.
        for (int i = 0; i < 256 && t <= maxDistance; ++i) {
            const Vector3 p = ray.GetPoint(t);
            const Vector3 q = c->ClosestPointAt(pose, p);
            const float gap = (p - q).magnitude() - radius;
            if (gap <= 1e-4f) {
                // found is tested first because hit may still hold the caller's old distance. The
                // strict comparison lets the earlier candidate keep a tie.
                if (!found || t < hit.distance) {
                    hit.collider = c;
                    hit.distance = t;
                    hit.point = q;
                    hit.normal = (p - q).normalized();
                    found = true;
                }
                break;
            }
            t += gap;
        }
    }
    return found;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask) {
    return SphereCast(Ray(origin, direction), radius, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask) {
    std::vector<Collider*> out;
    for (Collider* c : Candidates(layerMask)) {
        // A centre inside a collider is its own closest point, at distance 0, so the collider
        // counts even with radius 0.
        if ((c->ClosestPoint(position) - position).magnitude() <= radius) {
            out.push_back(c);
        }
    }
    return out;
}

// The default masks differ: an object on layer 2 is found by OverlapSphere but not by CheckSphere
// unless the caller passes a mask.
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask) {
    return !OverlapSphere(position, radius, layerMask).empty();
}

// --- 2D ---

Vector2 Physics2D::gravity() {
    return PhysicsSystem::Current().gravity2D;
}
void Physics2D::set_gravity(Vector2 g) {
    PhysicsSystem::Current().gravity2D = g;
}
bool Physics2D::queriesHitTriggers() {
    return PhysicsSystem::Current().queriesHitTriggers2D;
}
void Physics2D::set_queriesHitTriggers(bool hit) {
    PhysicsSystem::Current().queriesHitTriggers2D = hit;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (direction.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) {
        return hits;
    }
    // The shapes' ray tests need a unit vector to return distances; direction (0, 5) becomes (0,
    // 1).
    const Vector2 dir = direction.normalized();
    for (Collider2D* c : Candidates2D(layerMask)) {
        RaycastHit2D hit;
        if (c->Raycast(origin, dir, distance, hit)) {
            // A hit at 4 on a ray of length 10 gives 0.4. Infinite and zero lengths have no useful
            // ratio and give 0, which also avoids 0/0 when a zero-length ray starts inside a
            // collider.
            hit.fraction = std::isfinite(distance) && distance > 0.0f ? hit.distance / distance : 0.0f;
            hits.push_back(hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

// A miss returns a hit with a null collider, which converts to false.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    const std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates2D(layerMask)) {
        if (c->OverlapPoint(point)) {
            out.push_back(c);
        }
    }
    return out;
}

// With several colliders at the point, the first in the system's list wins.
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    const auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates2D(layerMask)) {
        if ((c->ClosestPoint(point) - point).magnitude() <= radius) {
            out.push_back(c);
        }
    }
    return out;
}

// Returns the first match in list order, which need not be the one nearest to the point.
Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    const auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
