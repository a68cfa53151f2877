/*
 * Places its object at the target's world position plus the offset; without a target the object
 * stays where it is.
 */
#include "game/ui/ComFollowTool.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"

namespace game {

void ComFollowTool::LateUpdate() {
    if (!enableFollow) {
        return;
    }
    if (engine::Transform* target = followTrans.get()) {
        transform()->set_position(target->position() + offset);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComFollowTool)
