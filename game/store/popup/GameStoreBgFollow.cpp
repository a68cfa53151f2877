/*
 * Copies the target's world position every frame; without a live target the object stays where it
 * is.
 */
#include "game/store/popup/GameStoreBgFollow.h"

#include "runtime/engine/core/Transform.h"

namespace game {

void GameStoreBgFollow::Update() {
    if (engine::Transform* target = m_FollowTarget.get()) {
        transform()->set_position(target->position());
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameStoreBgFollow)
