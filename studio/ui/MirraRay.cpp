/*
 * Builds rays from screen, viewport or world positions, casts them for colliders, and asks RayUtil
 * for the point of a ray at a given world x, y or z. The overloads form chains: a form without a
 * camera passes in the main camera, a camera form without a distance passes that camera's far
 * clip, and the fullest form calls RayUtil or the physics cast. Nothing is kept between calls.
 */
#include "studio/ui/MirraRay.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"
#include "studio/core/util/RayUtil.h"

namespace studio {

namespace {
// Asked for on every call and not cached, so a change of main camera takes effect with the next
// call.
const engine::Camera* MainCamera() {
    return engine::Camera::main();
}
} // namespace

// A missing camera gives length 0 instead of a null access. The value serves as a length along the
// ray, not as a depth: a ray 60 degrees off the view axis gets only 50 units deep with a length of
// 100.
float MirraRay::FarClip(const engine::Camera* camera) {
    return camera ? camera->farClipPlane() : 0.0f;
}

// The record is read only after a hit, so callers may pass one that a miss left unfilled.
engine::Collider* MirraRay::HitCollider(bool hit, const engine::RaycastHit& record) {
    return hit ? record.collider : nullptr;
}

engine::Ray MirraRay::RayByScreenPos(engine::Vector3 screenPos) {
    return RayByScreenPos(MainCamera(), screenPos);
}

// The camera goes on unchecked, null included, as it does in the viewport and world forms.
engine::Ray MirraRay::RayByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos) {
    return RayUtil::GetRayByScreenPos(camera, screenPos);
}

engine::Ray MirraRay::RayByViewPort(engine::Vector3 virePort) {
    return RayByViewPort(MainCamera(), virePort);
}

engine::Ray MirraRay::RayByViewPort(const engine::Camera* camera, engine::Vector3 virePort) {
    return RayUtil::GetRayByViewPort(camera, virePort);
}

engine::Ray MirraRay::RayByWorldPos(engine::Vector3 worldPos) {
    return RayByWorldPos(MainCamera(), worldPos);
}

engine::Ray MirraRay::RayByWorldPos(const engine::Camera* camera, engine::Vector3 worldPos) {
    return RayUtil::GetRayByWorldPos(camera, worldPos);
}

bool MirraRay::RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos,
                                  engine::RaycastHit& hit, float maxDistance, int layerMask) {
    return RayUtil::RaycastByScreenPos(camera, screenPos, hit, maxDistance, layerMask);
}

// A lone int after the hit record selects this overload and counts as a layer mask, never as a
// distance; the other pairs of overloads work the same way.
bool MirraRay::RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos,
                                  engine::RaycastHit& hit, int layerMask) {
    return RaycastByScreenPos(camera, screenPos, hit, FarClip(camera), layerMask);
}

bool MirraRay::RaycastByScreenPos(engine::Vector3 screenPos, engine::RaycastHit& hit, float maxDistance,
                                  int layerMask) {
    return RaycastByScreenPos(MainCamera(), screenPos, hit, maxDistance, layerMask);
}

// The main camera is fetched once here and handed down, so the ray and its far clip length come
// from the same camera.
bool MirraRay::RaycastByScreenPos(engine::Vector3 screenPos, engine::RaycastHit& hit, int layerMask) {
    return RaycastByScreenPos(MainCamera(), screenPos, hit, layerMask);
}

bool MirraRay::RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewPort,
                                 engine::RaycastHit& hit, float maxDistance, int layerMask) {
    return RayUtil::RaycastByViewPort(camera, viewPort, hit, maxDistance, layerMask);
}

bool MirraRay::RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewPort,
                                 engine::RaycastHit& hit, int layerMask) {
    return RaycastByViewPort(camera, viewPort, hit, FarClip(camera), layerMask);
}

bool MirraRay::RaycastByViewPort(engine::Vector3 viewPort, engine::RaycastHit& hit, float maxDistance,
                                 int layerMask) {
    return RaycastByViewPort(MainCamera(), viewPort, hit, maxDistance, layerMask);
}

bool MirraRay::RaycastByViewPort(engine::Vector3 viewPort, engine::RaycastHit& hit, int layerMask) {
    return RaycastByViewPort(MainCamera(), viewPort, hit, layerMask);
}

// Leaving out the hit record selects the forms that return the collider, with null for a miss.
engine::Collider* MirraRay::RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos,
                                               float maxDistance, int layerMask) {
    engine::RaycastHit hit;
    // HitCollider takes the record by reference and reads it only once the cast has returned, so
    // the order in which the two arguments are evaluated doesn't matter. Taken by value, the
    // record could be copied before the cast fills it.
    return HitCollider(RaycastByScreenPos(camera, screenPos, hit, maxDistance, layerMask), hit);
}

engine::Collider* MirraRay::RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPos,
                                               int layerMask) {
    return RaycastByScreenPos(camera, screenPos, FarClip(camera), layerMask);
}

engine::Collider* MirraRay::RaycastByScreenPos(engine::Vector3 screenPos, float maxDistance, int layerMask) {
    return RaycastByScreenPos(MainCamera(), screenPos, maxDistance, layerMask);
}

engine::Collider* MirraRay::RaycastByScreenPos(engine::Vector3 screenPos, int layerMask) {
    return RaycastByScreenPos(MainCamera(), screenPos, layerMask);
}

engine::Collider* MirraRay::RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewPort,
                                              float maxDistance, int layerMask) {
    engine::RaycastHit hit;
    return HitCollider(RaycastByViewPort(camera, viewPort, hit, maxDistance, layerMask), hit);
}

// Passes through the collider form with a distance, so both give null for a miss in the same way.
engine::Collider* MirraRay::RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewPort,
                                              int layerMask) {
    return RaycastByViewPort(camera, viewPort, FarClip(camera), layerMask);
}

engine::Collider* MirraRay::RaycastByViewPort(engine::Vector3 viewPort, float maxDistance, int layerMask) {
    return RaycastByViewPort(MainCamera(), viewPort, maxDistance, layerMask);
}

engine::Collider* MirraRay::RaycastByViewPort(engine::Vector3 viewPort, int layerMask) {
    return RaycastByViewPort(MainCamera(), viewPort, layerMask);
}

// Differs from the screen and viewport casts: the ray is built first and then goes to the plain
// Raycast, and there is no form that hands out the hit record.
engine::Collider* MirraRay::RaycastByWorldPos(const engine::Camera* camera, engine::Vector3 worldPos,
                                              float maxDistance, int layerMask) {
    // This also covers the forms without a camera when no main camera exists. The far clip form
    // arrives here with length 0 and gets null as well.
    if (camera == nullptr) {
        return nullptr;
    }
    // The editor's red debug ray has no counterpart in a headless build.
    return Raycast(RayByWorldPos(camera, worldPos), maxDistance, layerMask);
}

engine::Collider* MirraRay::RaycastByWorldPos(const engine::Camera* camera, engine::Vector3 worldPos,
                                              int layerMask) {
    return RaycastByWorldPos(camera, worldPos, FarClip(camera), layerMask);
}

engine::Collider* MirraRay::RaycastByWorldPos(engine::Vector3 worldPos, float maxDistance, int layerMask) {
    return RaycastByWorldPos(MainCamera(), worldPos, maxDistance, layerMask);
}

engine::Collider* MirraRay::RaycastByWorldPos(engine::Vector3 worldPos, int layerMask) {
    return RaycastByWorldPos(MainCamera(), worldPos, layerMask);
}

// Needs no camera, as the ray is complete; the world position casts end here too.
engine::Collider* MirraRay::Raycast(const engine::Ray& ray, float maxDistance, int layerMask) {
    engine::RaycastHit hit;
    return HitCollider(engine::Physics::Raycast(ray, hit, maxDistance, layerMask), hit);
}

engine::Collider* MirraRay::Raycast(const engine::Ray& ray, int layerMask) {
    // There is no camera to take a far clip from, so the cast has no length limit.
    return Raycast(ray, engine::Physics::kInfinity, layerMask);
}

engine::Vector3 MirraRay::GetWorldPosByX(const engine::Ray& cameraRay, float worldPosX) {
    return RayUtil::GetWorldPosByX(cameraRay, worldPosX);
}

// Turns the screen point into a ray first and leaves the rest to the ray form. No physics cast is
// made here, so this needs no collider in the scene; the y and z versions follow the same path.
engine::Vector3 MirraRay::GetWorldPosByX(const engine::Camera* camera, engine::Vector3 screenPos,
                                         float worldPosX) {
    return GetWorldPosByX(RayByScreenPos(camera, screenPos), worldPosX);
}

engine::Vector3 MirraRay::GetWorldPosByX(engine::Vector3 screenPos, float worldPosX) {
    return GetWorldPosByX(MainCamera(), screenPos, worldPosX);
}

engine::Vector3 MirraRay::GetWorldPosByY(const engine::Ray& cameraRay, float worldPosY) {
    return RayUtil::GetWorldPosByY(cameraRay, worldPosY);
}

engine::Vector3 MirraRay::GetWorldPosByY(const engine::Camera* camera, engine::Vector3 screenPos,
                                         float worldPosY) {
    return GetWorldPosByY(RayByScreenPos(camera, screenPos), worldPosY);
}

engine::Vector3 MirraRay::GetWorldPosByY(engine::Vector3 screenPos, float worldPosY) {
    return GetWorldPosByY(MainCamera(), screenPos, worldPosY);
}

engine::Vector3 MirraRay::GetWorldPosByZ(const engine::Ray& cameraRay, float worldPosZ) {
    return RayUtil::GetWorldPosByZ(cameraRay, worldPosZ);
}

engine::Vector3 MirraRay::GetWorldPosByZ(const engine::Camera* camera, engine::Vector3 screenPos,
                                         float worldPosZ) {
    return GetWorldPosByZ(RayByScreenPos(camera, screenPos), worldPosZ);
}

engine::Vector3 MirraRay::GetWorldPosByZ(engine::Vector3 screenPos, float worldPosZ) {
    return GetWorldPosByZ(MainCamera(), screenPos, worldPosZ);
}

// The centre is given in the target's local space, but the size is used as it stands, along the
// world axes. For an unrotated target at x 10 with scale 2, a centre at x 1 and a size of 2 give a
// box from 11 to 13. Callers therefore pass the size in world units.
bool MirraRay::IsRayInTargetBounds(const engine::Ray& ray, const engine::Transform* target,
                                   const engine::Bounds& bounds) {
    // A missing target counts as not hit.
    if (target == nullptr) {
        return false;
    }
    const engine::Bounds world(target->TransformPoint(bounds.center()), bounds.size());
    return world.IntersectRay(ray);
}

// Finds the world point that toCamera shows at the screen position where fromCamera shows fromPos.
// The depth travels along as the z of the screen point, so a point 5 units in front of the first
// camera ends up 5 units in front of the second.
engine::Vector3 MirraRay::ConvertCameraPos(engine::Vector3 fromPos, const engine::Camera* fromCamera,
                                           const engine::Camera* toCamera) {
    // With either camera missing the position comes back unchanged, which a caller can't tell from
    // a conversion that happened to move nothing.
    if (fromCamera == nullptr || toCamera == nullptr) {
        return fromPos;
    }
    return toCamera->ScreenToWorldPoint(fromCamera->WorldToScreenPoint(fromPos));
}

} // namespace studio
