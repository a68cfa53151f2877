#pragma once
// RayUtil: rays from a camera (through a screen or viewport point, or towards a world point),
// physics raycasts along them, and where a ray meets the plane on which one coordinate has a given
// value. Static. The plane forms on a ray are pure and run on any thread; the camera and physics
// forms run on the main thread.

#include "runtime/engine/math/Ray.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"

namespace engine {
class Camera;
}

namespace studio {

class RayUtil {
public:
    // origin + direction * (value - origin.c) / direction.c; non-finite for a ray parallel to the plane.
    static engine::Vector3 GetWorldPosByX(const engine::Ray& ray, float x) {
        return At(ray, (x - ray.origin().x) / ray.direction().x);
    }
    static engine::Vector3 GetWorldPosByY(const engine::Ray& ray, float y) {
        return At(ray, (y - ray.origin().y) / ray.direction().y);
    }
    static engine::Vector3 GetWorldPosByZ(const engine::Ray& ray, float z) {
        return At(ray, (z - ray.origin().z) / ray.direction().z);
    }

    // The same planes on the camera's ray through the screen point.
    static engine::Vector3 GetWorldPosByX(const engine::Camera* camera, engine::Vector3 screenPoint, float x);
    static engine::Vector3 GetWorldPosByY(const engine::Camera* camera, engine::Vector3 screenPoint, float y);
    static engine::Vector3 GetWorldPosByZ(const engine::Camera* camera, engine::Vector3 screenPoint, float z);

    // The camera's ray through a screen point (pixels) or a viewport point (0..1), or from its
    // position towards a world point. A null camera gives the default ray.
    static engine::Ray GetRayByScreenPos(const engine::Camera* camera, engine::Vector3 screenPoint);
    static engine::Ray GetRayByViewPort(const engine::Camera* camera, engine::Vector3 viewportPoint);
    static engine::Ray GetRayByWorldPos(const engine::Camera* camera, engine::Vector3 worldPoint);

    // Whether the physics raycast along that ray hits, with the hit.
    static bool RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPoint,
                                   engine::RaycastHit& hit, float maxDistance = engine::Physics::kInfinity,
                                   int layerMask = engine::Physics::DefaultRaycastLayers);
    static bool RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewportPoint,
                                  engine::RaycastHit& hit, float maxDistance = engine::Physics::kInfinity,
                                  int layerMask = engine::Physics::DefaultRaycastLayers);
    static bool RaycastByWorldPos(const engine::Camera* camera, engine::Vector3 worldPoint,
                                  engine::RaycastHit& hit, float maxDistance = engine::Physics::kInfinity,
                                  int layerMask = engine::Physics::DefaultRaycastLayers);
    // The collider hit, or null.
    static engine::Collider* RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPoint,
                                                float maxDistance = engine::Physics::kInfinity,
                                                int layerMask = engine::Physics::DefaultRaycastLayers);
    static engine::Collider* RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewportPoint,
                                               float maxDistance = engine::Physics::kInfinity,
                                               int layerMask = engine::Physics::DefaultRaycastLayers);
    static engine::Collider* RaycastByWorldPos(const engine::Camera* camera, engine::Vector3 worldPoint,
                                               float maxDistance = engine::Physics::kInfinity,
                                               int layerMask = engine::Physics::DefaultRaycastLayers);
    static engine::Collider* Raycast(const engine::Ray& ray, float maxDistance = engine::Physics::kInfinity,
                                     int layerMask = engine::Physics::DefaultRaycastLayers);

private:
    static engine::Vector3 At(const engine::Ray& ray, float t) {
        const engine::Vector3 o = ray.origin();
        const engine::Vector3 d = ray.direction();
        return {o.x + d.x * t, o.y + d.y * t, o.z + d.z * t};
    }
};

} // namespace studio
