/*
 * Places a flat shadow under a moving target by copying the target's local position and heading.
 */
#include "game/competition/MiniGameShadowFollowHorse.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/math/Quaternion.h"

HF_REGISTER_COMPONENT(game::MiniGameShadowFollowHorse)

namespace game {

void MiniGameShadowFollowHorse::LateUpdate() {
    engine::Transform* t = target.get();
    if (!follow || t == nullptr) {
        return;
    }
    // These are local values, so the shadow lines up only if its parent space matches the
    // target's.
    const engine::Vector3 local = t->localPosition();
    transform()->set_localPosition({local.x + offset.x, height, local.z + offset.z});
    transform()->set_localEulerAngles({0, t->localEulerAngles().y, 0});
}

} // namespace game
