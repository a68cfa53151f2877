#pragma once
// MirraRay: what lies under the player's finger. Rays through a screen or viewport point of a
// camera, or from a camera towards a world point; physics raycasts along them (every layer but
// "Ignore Raycast" unless a mask says otherwise); the point of a ray at a given world coordinate;
// a ray-against-box test; and where a point one camera shows lies for another camera. Static;
// main thread.
//
// Where the camera is left out the scene's main camera is used (no main camera: the default ray,
// no hit). Where the distance is left out the camera's far clipping distance is used, except for
// Raycast, which then reaches any distance.

#include "runtime/engine/math/Bounds.h"
#include "runtime/engine/math/Ray.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace studio {

class MirraRay {
public:
    static constexpr int kDefaultLayerMask = engine::Physics::DefaultRaycastLayers;

    static engine::Ray RayByScreenPos(engine::Vector3 screenPos);
    static engine::Ray RayByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos);
    static engine::Ray RayByViewPort(engine::Vector3 virePort);
    static engine::Ray RayByViewPort(const engine::Camera* camera, engine::Vector3 virePort);
    // From the camera's position towards worldPos.
    static engine::Ray RayByWorldPos(engine::Vector3 worldPos);
    static engine::Ray RayByWorldPos(const engine::Camera* camera, engine::Vector3 worldPos);

    // True when the ray hits a collider within the distance on the mask's layers; hit is filled.
    static bool RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos,
                                   engine::RaycastHit& hit, float maxDistance,
                                   int layerMask = kDefaultLayerMask);
    static bool RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos,
                                   engine::RaycastHit& hit, int layerMask = kDefaultLayerMask);
    static bool RaycastByScreenPos(engine::Vector3 screenPos, engine::RaycastHit& hit, float maxDistance,
                                   int layerMask = kDefaultLayerMask);
    static bool RaycastByScreenPos(engine::Vector3 screenPos, engine::RaycastHit& hit,
                                   int layerMask = kDefaultLayerMask);
    static bool RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewPort,
                                  engine::RaycastHit& hit, float maxDistance,
                                  int layerMask = kDefaultLayerMask);
    static bool RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewPort,
                                  engine::RaycastHit& hit, int layerMask = kDefaultLayerMask);
    static bool RaycastByViewPort(engine::Vector3 viewPort, engine::RaycastHit& hit, float maxDistance,
                                  int layerMask = kDefaultLayerMask);
    static bool RaycastByViewPort(engine::Vector3 viewPort, engine::RaycastHit& hit,
                                  int layerMask = kDefaultLayerMask);

    // The first collider hit, or null.
    static engine::Collider* RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos,
                                                float maxDistance, int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos,
                                                int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByScreenPos(engine::Vector3 screenPos, float maxDistance,
                                                int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByScreenPos(engine::Vector3 screenPos, int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewPort,
                                               float maxDistance, int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewPort,
                                               int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByViewPort(engine::Vector3 viewPort, float maxDistance,
                                               int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByViewPort(engine::Vector3 viewPort, int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByWorldPos(const engine::Camera* camera, engine::Vector3 worldPos,
                                               float maxDistance, int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByWorldPos(const engine::Camera* camera, engine::Vector3 worldPos,
                                               int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByWorldPos(engine::Vector3 worldPos, float maxDistance,
                                               int layerMask = kDefaultLayerMask);
    static engine::Collider* RaycastByWorldPos(engine::Vector3 worldPos, int layerMask = kDefaultLayerMask);
    static engine::Collider* Raycast(const engine::Ray& ray, float maxDistance,
                                     int layerMask = kDefaultLayerMask);
    static engine::Collider* Raycast(const engine::Ray& ray, int layerMask = kDefaultLayerMask);

    // The point of the ray with that coordinate; not finite for a ray parallel to that plane.
    static engine::Vector3 GetWorldPosByX(const engine::Ray& cameraRay, float worldPosX);
    static engine::Vector3 GetWorldPosByX(const engine::Camera* camera, engine::Vector3 screenPos,
                                          float worldPosX);
    static engine::Vector3 GetWorldPosByX(engine::Vector3 screenPos, float worldPosX);
    static engine::Vector3 GetWorldPosByY(const engine::Ray& cameraRay, float worldPosY);
    static engine::Vector3 GetWorldPosByY(const engine::Camera* camera, engine::Vector3 screenPos,
                                          float worldPosY);
    static engine::Vector3 GetWorldPosByY(engine::Vector3 screenPos, float worldPosY);
    static engine::Vector3 GetWorldPosByZ(const engine::Ray& cameraRay, float worldPosZ);
    static engine::Vector3 GetWorldPosByZ(const engine::Camera* camera, engine::Vector3 screenPos,
                                          float worldPosZ);
    static engine::Vector3 GetWorldPosByZ(engine::Vector3 screenPos, float worldPosZ);

    // The box (in the target's local space) has only its centre carried into the world: it keeps
    // its size and stays aligned with the world axes. False without a target.
    static bool IsRayInTargetBounds(const engine::Ray& ray, const engine::Transform* target,
                                    const engine::Bounds& bounds);

    // The world point toCamera shows at the screen position where fromCamera shows fromPos, at the
    // same distance in front of it. fromPos itself when a camera is missing.
    static engine::Vector3 ConvertCameraPos(engine::Vector3 fromPos, const engine::Camera* fromCamera,
                                            const engine::Camera* toCamera);

private:
    static float FarClip(const engine::Camera* camera);
    static engine::Collider* HitCollider(bool hit, const engine::RaycastHit& record);
};

} // namespace studio
