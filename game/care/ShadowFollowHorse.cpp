/*
 * Copies the target's x and z plus the offset, pins y to followY and takes over the rotation;
 * without a target the shadow stays where it last stood.
 */
#include "game/care/ShadowFollowHorse.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::ShadowFollowHorse)

namespace game {

void ShadowFollowHorse::LateUpdate() {
    engine::Transform* target = followTrans.get();
    if (!enableFollow || target == nullptr) {
        return;
    }
    const engine::Vector3 at = target->position();
    // offset.y plays no part: a target at (2, 5, 3) with offset (1, 9, 0) puts the shadow at (3,
    // followY, 3).
    transform()->set_position({at.x + offset.x, followY, at.z + offset.z});
    transform()->set_rotation(target->rotation());
}

} // namespace game
