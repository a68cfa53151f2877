#pragma once
// Physics: the 3D queries over the colliders of the current engine (enabled, on objects active in
// the hierarchy). A layer mask picks the objects' layers; the default, DefaultRaycastLayers (-5),
// leaves out layer 2 "Ignore Raycast". Triggers are hit while queriesHitTriggers (default true).
// Hits of one query come nearest first; equal distances keep the colliders' enabling order.
// A static class; its settings live with the engine's PhysicsSystem.

#include "runtime/engine/math/Ray.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/physics/Collider.h"

#include <limits>
#include <vector>

namespace engine {

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();
    static void set_gravity(Vector3 g);
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool hit);

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = DefaultRaycastLayers);
    // The first collider between the two points.
    static bool Linecast(Vector3 start, Vector3 end, int layerMask = DefaultRaycastLayers);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = DefaultRaycastLayers);
    // A sphere swept along the ray; colliders it already overlaps at the start are not hit.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = kInfinity,
                           int layerMask = DefaultRaycastLayers);
    // The colliders touching or inside the sphere, in enabling order.
    static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers);
};

} // namespace engine
