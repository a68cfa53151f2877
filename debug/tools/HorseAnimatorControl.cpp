/*
 * Creates a horse avatar for an animation test scene and maps a 0 to 1 input onto its animator's
 * speed. Start runs Init, which builds the avatar only while no animator is held, keeps the new
 * role's animator in _horseAnim and then sets the lowest speed. SetSpeed records the speed in
 * _moveSpeed even when there is no animator to receive it.
 */
#include "debug/tools/HorseAnimatorControl.h"

#include "game/core/GameRecordStateModel.h"
#include "game/world/ColliderConfig.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(debugtools::HorseAnimatorControl)

namespace debugtools {

void HorseAnimatorControl::Start() {
    Init();
}

void HorseAnimatorControl::Init() {
    // An animator assigned beforehand skips the whole build. A failed build returns from Init
    // early, so SetSpeed is not reached and _moveSpeed keeps its old value.
    if (!_horseAnim) {
        auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
        if (!record || !record->horse0()) {
            engine::Debug::LogError("HorseAnimatorControl->Init: the player's record has no horse to show");
            return;
        }
        game::GameRoleControl* horse = game::GameRoleControl::CreateRole(*record->horse0(), true);
        if (horse == nullptr) {
            return;
        }
        horse->transform()->SetParent(_animRoot ? _animRoot.get() : transform(), false);
        // Zeroed after the parenting, because local values are relative to the parent: the horse
        // ends exactly on its root.
        horse->transform()->set_localPosition(engine::Vector3::zero());
        horse->transform()->set_localEulerAngles(engine::Vector3::zero());
        if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(kControllerName)) {
            horse->SetAnimController(controller);
        } else {
            engine::Debug::LogError("HorseAnimatorControl->Init: no animator controller \"HorseTest2\"");
        }
        game::ColliderConfig::AddCollider(horse->gameObject());
        game::ColliderConfig::SetLayer(horse->gameObject(), engine::LayerMask::NameToLayer("Player"));
        _horseAnim = horse->roleAnim;
    }
    SetSpeed(0.0f);
}

void HorseAnimatorControl::SetSpeed(float v) {
    // Linear and not clamped: with the default limits 3 and 35, v = 0 gives 3, v = 0.5 gives 19
    // and v = 2 gives 67.
    _moveSpeed = _minSpeed + (_maxSpeed - _minSpeed) * v;
    if (_horseAnim) {
        _horseAnim->SetFloat("MoveSpeed", _moveSpeed);
    }
}

} // namespace debugtools
