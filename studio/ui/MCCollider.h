#pragma once
// MCCollider: the studio's touch and pointer hit tests against physics colliders: whether the
// finger is on a given collider, where a screen position meets a collider, and which objects (or
// components of a kind) lie under a screen position. Rays start at a camera and pass through a
// screen position (pixels from the bottom left; its depth is ignored). A single-collider cast
// tests one collider whatever its layer; a scene cast tests every collider on the default
// ray-cast layers. Stateless and static; main thread only. The camera-less forms need a main
// camera; a miss gives an empty hit, the zero vector, false, none or an empty list.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/engine/physics/Collider.h"

#include <vector>

namespace engine {
class Camera;
}

namespace studio {

class MCCollider {
public:
    // Reaches, in world units along the ray.
    static constexpr float kMainCameraColliderReach = 100.0f;
    static constexpr float kCameraColliderReach = 1000.0f;
    static constexpr float kAllHitsReach = 1000.0f;
    static constexpr float kComponentReach = 100.0f;
    static constexpr float kUIColliderReach = 200.0f;

    // --- One given collider ---
    // Along the main camera's ray, up to 100.
    static engine::RaycastHit GetColliderHit(const engine::Collider* collider, engine::Vector3 screenPos);
    // Along the camera's ray, up to 1000.
    static engine::RaycastHit GetColliderHit(const engine::Camera* camera, const engine::Collider* collider,
                                             engine::Vector3 screenPos);
    // The hit point, or zero on a miss (100 without a camera, 1000 with one).
    static engine::Vector3 GetColliderPos(const engine::Collider* collider, engine::Vector3 screenPos);
    static engine::Vector3 GetColliderPos(const engine::Camera* camera, const engine::Collider* collider,
                                          engine::Vector3 screenPos);
    // The camera-less form casts along the main camera's ray up to 1000.
    static bool GetHitEnable(const engine::Collider* collider, engine::Vector3 screenPos,
                             const engine::Camera* camera);
    static bool GetHitEnable(const engine::Collider* collider, engine::Vector3 screenPos);
    // At the pointer position, or at the given screen position.
    static bool IsTouchCollider(const engine::Camera* camera, const engine::Collider* collider);
    static bool IsTouchCollider(const engine::Camera* camera, const engine::Collider* collider,
                                engine::Vector3 screenPos);
    // A ray from 100 units before the UI world position (z - 100) along +z, up to 200.
    static bool IsTouchUICollider(const engine::Collider* collider, engine::Vector3 uiWorldPos);

    // --- The scene ---
    // The nearest hit along the main camera's ray through the pointer, without a reach limit.
    static engine::RaycastHit GetTouchHit();
    // The same through a viewport position (0..1 across the view).
    static engine::RaycastHit GetTouchHit(engine::Vector3 viewportPos);
    // Every hit along the main camera's ray, up to 1000.
    static std::vector<engine::RaycastHit> GetHitList(engine::Vector3 screenPos);
    // Only the hits whose hit transform's object carries a T.
    template <class T> static std::vector<engine::RaycastHit> GetHitList(engine::Vector3 screenPos) {
        std::vector<engine::RaycastHit> hits = GetHitList(screenPos);
        std::erase_if(hits, [](const engine::RaycastHit& hit) { return ComponentOnHitTransform<T>(hit) == nullptr; });
        return hits;
    }
    // The T on the object of the nearest hit collider (up to 100); none on a miss or without a T.
    template <class T> static T* GetComponent(const engine::Camera* camera, engine::Vector3 screenPos) {
        engine::RaycastHit hit;
        if (!SceneCast(camera, screenPos, kComponentReach, hit) || hit.collider == nullptr) {
            return nullptr;
        }
        return hit.collider->gameObject()->template GetComponent<T>();
    }
    // For each hit along the camera's ray (up to 1000), in order, the T on its hit transform's object.
    template <class T> static std::vector<T*> GetComponents(const engine::Camera* camera, engine::Vector3 screenPos) {
        std::vector<T*> found;
        for (const engine::RaycastHit& hit : SceneCastAll(camera, screenPos, kAllHitsReach)) {
            if (T* component = ComponentOnHitTransform<T>(hit)) {
                found.push_back(component);
            }
        }
        return found;
    }

private:
    static bool SceneCast(const engine::Camera* camera, engine::Vector3 screenPos, float reach,
                          engine::RaycastHit& hit);
    static std::vector<engine::RaycastHit> SceneCastAll(const engine::Camera* camera, engine::Vector3 screenPos,
                                                        float reach);
    template <class T> static T* ComponentOnHitTransform(const engine::RaycastHit& hit) {
        engine::Transform* t = hit.transform();
        return t != nullptr ? t->gameObject()->template GetComponent<T>() : nullptr;
    }
};

} // namespace studio
