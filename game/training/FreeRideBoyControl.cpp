/*
 * Fills the two role slots of the player control with a boy and a saddled horse, and passes speed
 * changes on after a delay. Init sets up both roles under the animation root. Later calls of
 * SetSpecialTargetSpeed each start a coroutine that waits and then hands the speed to the base
 * class.
 */
#include "game/training/FreeRideBoyControl.h"

#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/routines/YieldValue.h"

HF_REGISTER_COMPONENT(game::FreeRideBoyControl)

namespace game {

namespace {

void Controller(GameRoleControl* role, const char* path) {
    if (auto* c = engine::Resources::Load<engine::RuntimeAnimatorController>(path)) {
        role->SetAnimController(c);
    }
}

} // namespace

// A role is created only while its slot is empty, so a second call keeps the existing boy and
// horse.
void FreeRideBoyControl::Init() {
    SetConfig(config);
    engine::Transform* root = _animRoot.get();
    if (!girl0Control) {
        if (GameRoleControl* boy = GameRoleControl::CreateRoleUnder(GameRoleControl::CreateBoyData(), root,
                                                                    engine::Vector3::zero())) {
            boy->transform()->set_localRotation(engine::Quaternion::identity());
            Controller(boy, kBoyAnimator);
            boy->SetShadowActive(false);
            girl0Control = engine::Ref<GameRoleControl>(boy);
        }
    }
    if (!horse0Control) {
        RoleData data = GameRoleControl::CreateSuperHorseData();
        // The saddle has to be in the data before the role is created from it.
        data.curCloths.push_back(kSaddleItem);
        if (GameRoleControl* horse = GameRoleControl::CreateRoleUnder(data, root, engine::Vector3::zero())) {
            horse->transform()->set_localRotation(engine::Quaternion::identity());
            horse->SetSaddleRiderOn();
            Controller(horse, kHorseAnimator);
            horse0Control = engine::Ref<GameRoleControl>(horse);
        }
    }
}

void FreeRideBoyControl::SetSpecialTargetSpeed(float speed) {
    StartCoroutine(FollowSpeed(speed), "FreeRideBoyFollow");
}

engine::Routine FreeRideBoyControl::FollowSpeed(float speed) {
    co_yield engine::WaitForSeconds{kFollowDelay};
    // Names the base class on purpose: a plain call would reach the override above and start
    // another wait instead of setting the speed.
    PlayerMoveControlBase::SetSpecialTargetSpeed(speed);
}

} // namespace game
