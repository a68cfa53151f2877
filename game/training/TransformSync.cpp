/*
 * Settles on a target once, in Awake, then copies its world pose to this object in each
 * LateUpdate.
 */
#include "game/training/TransformSync.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"

HF_REGISTER_COMPONENT(game::TransformSync)

namespace game {

// Without a main camera at this moment the target stays empty and LateUpdate does nothing.
void TransformSync::Awake() {
    if (!_syncTarget) {
        if (engine::Camera* camera = engine::Camera::main()) {
            _syncTarget = engine::Ref<engine::Transform>(camera->transform());
        }
    }
}

void TransformSync::LateUpdate() {
    engine::Transform* target = _syncTarget.get();
    if (target == nullptr) {
        return;
    }
    if (_syncPosition) {
        transform()->set_position(target->position());
    }
    if (_syncRotation) {
        transform()->set_rotation(target->rotation());
    }
}

} // namespace game
