/*
 * Turns a camera and a point into a ray, then either casts that ray through the physics world or
 * finds where it meets an axis-aligned plane. The ray getters feed both uses, so a change to one
 * shows in the casts and the plane lookups built on it. The casts that return a collider wrap
 * those that return a bool. No state is kept between calls.
 */
#include "studio/core/util/RayUtil.h"

#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"

namespace studio {

engine::Ray RayUtil::GetRayByScreenPos(const engine::Camera* camera, engine::Vector3 screenPoint) {
    return camera ? camera->ScreenPointToRay(screenPoint) : engine::Ray();
}

engine::Ray RayUtil::GetRayByViewPort(const engine::Camera* camera, engine::Vector3 viewportPoint) {
    return camera ? camera->ViewportPointToRay(viewportPoint) : engine::Ray();
}

// The direction is the difference between the point and the camera position, so the way the camera
// faces plays no part. From (0, 5, 0) towards (3, 5, 0) the difference is (3, 0, 0).
engine::Ray RayUtil::GetRayByWorldPos(const engine::Camera* camera, engine::Vector3 worldPoint) {
    if (camera == nullptr) {
        return engine::Ray();
    }
    const engine::Vector3 origin = camera->transform()->position();
    return engine::Ray(origin, worldPoint - origin);
}

// The camera is tested first, so a null one answers false with no cast along the default ray, and
// hit is left as the caller passed it.
bool RayUtil::RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPoint,
                                 engine::RaycastHit& hit, float maxDistance, int layerMask) {
    return camera &&
           engine::Physics::Raycast(GetRayByScreenPos(camera, screenPoint), hit, maxDistance, layerMask);
}

bool RayUtil::RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewportPoint,
                                engine::RaycastHit& hit, float maxDistance, int layerMask) {
    return camera &&
           engine::Physics::Raycast(GetRayByViewPort(camera, viewportPoint), hit, maxDistance, layerMask);
}

// The world point gives only the direction: the cast runs on past it up to maxDistance, and can
// also hit something in front of it.
bool RayUtil::RaycastByWorldPos(const engine::Camera* camera, engine::Vector3 worldPoint,
                                engine::RaycastHit& hit, float maxDistance, int layerMask) {
    return camera &&
           engine::Physics::Raycast(GetRayByWorldPos(camera, worldPoint), hit, maxDistance, layerMask);
}

// Passing a RaycastHit as third argument selects the bool overload, so this does not call itself.
// The hit is read only after a successful cast.
engine::Collider* RayUtil::RaycastByScreenPos(const engine::Camera* camera, engine::Vector3 screenPoint,
                                              float maxDistance, int layerMask) {
    engine::RaycastHit hit;
    return RaycastByScreenPos(camera, screenPoint, hit, maxDistance, layerMask) ? hit.collider : nullptr;
}

engine::Collider* RayUtil::RaycastByViewPort(const engine::Camera* camera, engine::Vector3 viewportPoint,
                                             float maxDistance, int layerMask) {
    engine::RaycastHit hit;
    return RaycastByViewPort(camera, viewportPoint, hit, maxDistance, layerMask) ? hit.collider : nullptr;
}

engine::Collider* RayUtil::RaycastByWorldPos(const engine::Camera* camera, engine::Vector3 worldPoint,
                                             float maxDistance, int layerMask) {
    engine::RaycastHit hit;
    return RaycastByWorldPos(camera, worldPoint, hit, maxDistance, layerMask) ? hit.collider : nullptr;
}

engine::Collider* RayUtil::Raycast(const engine::Ray& ray, float maxDistance, int layerMask) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(ray, hit, maxDistance, layerMask) ? hit.collider : nullptr;
}

// The factor along the ray is not clamped, so a plane behind the camera gives a point behind it.
engine::Vector3 RayUtil::GetWorldPosByX(const engine::Camera* camera, engine::Vector3 screenPoint, float x) {
    return GetWorldPosByX(GetRayByScreenPos(camera, screenPoint), x);
}

engine::Vector3 RayUtil::GetWorldPosByY(const engine::Camera* camera, engine::Vector3 screenPoint, float y) {
    return GetWorldPosByY(GetRayByScreenPos(camera, screenPoint), y);
}

engine::Vector3 RayUtil::GetWorldPosByZ(const engine::Camera* camera, engine::Vector3 screenPoint, float z) {
    return GetWorldPosByZ(GetRayByScreenPos(camera, screenPoint), z);
}

} // namespace studio
