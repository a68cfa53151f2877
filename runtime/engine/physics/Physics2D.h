#pragma once
// Physics2D: the 2D queries over the 2D colliders of the current engine, with layer masks as in
// Physics (default DefaultRaycastLayers, -5). A static class; its settings live with the engine's
// PhysicsSystem.

#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/physics/Collider2D.h"

#include <limits>
#include <vector>

namespace engine {

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void set_gravity(Vector2 g);
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool hit);

    // The nearest hit (a hit whose collider is null when there is none).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int layerMask = DefaultRaycastLayers);
    // The first collider (in enabling order) that holds the point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
};

} // namespace engine
