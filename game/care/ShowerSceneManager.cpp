/*
 * After the base start, zeroes the local position and rotation of the animator's object. It reads
 * horseAnim, which the holder fills in EnsureHorse, so while there is no horse nothing is moved.
 */
#include "game/care/ShowerSceneManager.h"

#include "game/care/ShowerPlayerControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::ShowerSceneManager)

namespace game {

void ShowerSceneManager::PlayStart() {
    GameGenericSceneBase::PlayStart();
    ShowerPlayerControl* holder = playerControl.get();
    if (holder == nullptr) {
        return;
    }
    if (engine::Animator* anim = holder->horseAnim.get()) {
        anim->transform()->set_localPosition(engine::Vector3::zero());
        anim->transform()->set_localRotation(engine::Quaternion::identity());
    }
}

} // namespace game
