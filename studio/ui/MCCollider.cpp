/*
 * Answers hit tests by building a ray from a camera and casting it either at one given collider,
 * through CastAgainst, or at the whole scene, through SceneCast and SceneCastAll. The position and
 * yes-or-no queries are thin layers over GetColliderHit and read a null collider in the result as
 * a miss. IsTouchUICollider needs no camera and builds its own ray.
 */
#include "studio/ui/MCCollider.h"

#include "runtime/engine/input/Input.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"

namespace studio {

namespace {

engine::RaycastHit CastAgainst(const engine::Camera* camera, const engine::Collider* collider,
                               engine::Vector3 screenPos, float reach) {
    engine::RaycastHit hit;
    if (camera == nullptr || collider == nullptr) {
        return hit;
    }
    if (!collider->Raycast(camera->ScreenPointToRay(screenPos), hit, reach)) {
        // Resetting the hit on a miss discards anything the cast may have written, so callers can
        // rely on a null collider alone.
        hit = engine::RaycastHit();
    }
    return hit;
}

} // namespace

engine::RaycastHit MCCollider::GetColliderHit(const engine::Collider* collider, engine::Vector3 screenPos) {
    return CastAgainst(engine::Camera::main(), collider, screenPos, kMainCameraColliderReach);
}

engine::RaycastHit MCCollider::GetColliderHit(const engine::Camera* camera, const engine::Collider* collider,
                                              engine::Vector3 screenPos) {
    return CastAgainst(camera, collider, screenPos, kCameraColliderReach);
}

engine::Vector3 MCCollider::GetColliderPos(const engine::Collider* collider, engine::Vector3 screenPos) {
    const engine::RaycastHit hit = GetColliderHit(collider, screenPos);
    // Zero can also be a genuine hit point; a caller that must tell the two apart should use
    // GetColliderHit and test its collider.
    return hit.collider != nullptr ? hit.point : engine::Vector3::zero();
}

engine::Vector3 MCCollider::GetColliderPos(const engine::Camera* camera, const engine::Collider* collider,
                                           engine::Vector3 screenPos) {
    const engine::RaycastHit hit = GetColliderHit(camera, collider, screenPos);
    return hit.collider != nullptr ? hit.point : engine::Vector3::zero();
}

bool MCCollider::GetHitEnable(const engine::Collider* collider, engine::Vector3 screenPos,
                              const engine::Camera* camera) {
    return GetColliderHit(camera, collider, screenPos).collider != nullptr;
}

bool MCCollider::GetHitEnable(const engine::Collider* collider, engine::Vector3 screenPos) {
    // Passing the main camera explicitly selects the 1000-unit reach: a collider 500 units away
    // counts here, while the camera-less GetColliderHit stops at 100.
    return GetHitEnable(collider, screenPos, engine::Camera::main());
}

bool MCCollider::IsTouchCollider(const engine::Camera* camera, const engine::Collider* collider) {
    return IsTouchCollider(camera, collider, engine::Input::mousePosition());
}

bool MCCollider::IsTouchCollider(const engine::Camera* camera, const engine::Collider* collider,
                                 engine::Vector3 screenPos) {
    return GetColliderHit(camera, collider, screenPos).collider != nullptr;
}

bool MCCollider::IsTouchUICollider(const engine::Collider* collider, engine::Vector3 uiWorldPos) {
    if (collider == nullptr) {
        return false;
    }
    // Starting 100 units in front with a reach of 200 covers 100 units on either side of the
    // position: for z = 90 the ray runs from -10 to 190.
    const engine::Ray ray({uiWorldPos.x, uiWorldPos.y, uiWorldPos.z - 100.0f}, {0.0f, 0.0f, 1.0f});
    engine::RaycastHit hit;
    return collider->Raycast(ray, hit, kUIColliderReach);
}

engine::RaycastHit MCCollider::GetTouchHit() {
    engine::RaycastHit hit;
    // The returned bool can be ignored because SceneCast empties the hit on a miss.
    SceneCast(engine::Camera::main(), engine::Input::mousePosition(), engine::Physics::kInfinity, hit);
    return hit;
}

engine::RaycastHit MCCollider::GetTouchHit(engine::Vector3 viewportPos) {
    engine::RaycastHit hit;
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || !engine::Physics::Raycast(camera->ViewportPointToRay(viewportPos), hit)) {
        hit = engine::RaycastHit();
    }
    return hit;
}

std::vector<engine::RaycastHit> MCCollider::GetHitList(engine::Vector3 screenPos) {
    return SceneCastAll(engine::Camera::main(), screenPos, kAllHitsReach);
}

bool MCCollider::SceneCast(const engine::Camera* camera, engine::Vector3 screenPos, float reach,
                           engine::RaycastHit& hit) {
    // The null test must come first, since the ray is built from the camera.
    if (camera == nullptr || !engine::Physics::Raycast(camera->ScreenPointToRay(screenPos), hit, reach)) {
        hit = engine::RaycastHit();
        return false;
    }
    return true;
}

std::vector<engine::RaycastHit> MCCollider::SceneCastAll(const engine::Camera* camera, engine::Vector3 screenPos,
                                                         float reach) {
    if (camera == nullptr) {
        return {};
    }
    return engine::Physics::RaycastAll(camera->ScreenPointToRay(screenPos), reach);
}

} // namespace studio
