/*
 * Makes one horse, fits it out for washing and keeps it in horse0Control and horseAnim for the
 * rest of the scene. EnsureHorse does the work and may run before or from Start; CreateHorse
 * chooses which horse it gets, and derived classes can replace that choice and the controller
 * name.
 */
#include "game/care/ShowerPlayerControl.h"

#include "game/care/CleanRoleControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/ui/ComAnimStateEvent.h"
#include "game/world/ColliderConfig.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/LayerMask.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::ShowerPlayerControl)
HF_REGISTER_COMPONENT(game::CleanRoleControl)

namespace game {

GameRoleControl* ShowerPlayerControl::CreateRecordHorse() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Both a missing record and a record without a horse end in the first-time horse, with a
    // warning in the log.
    if (record && record->horse0().has_value()) {
        return GameRoleControl::CreateRole(*record->horse0(), true);
    }
    engine::Debug::LogWarning("ShowerPlayerControl: the record holds no horse; the first-time horse is shown");
    return GameRoleControl::CreateSuperHorse();
}

GameRoleControl* ShowerPlayerControl::CreateHorse() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    // Step 5 still gets the first-time horse, step 6 the record's. Without a record the step is
    // unknown and CreateRecordHorse takes its fallback.
    if (record && record->FlowStep() < kFirstTimeHorseStep) {
        return GameRoleControl::CreateSuperHorse();
    }
    return CreateRecordHorse();
}

void ShowerPlayerControl::Start() {
    EnsureHorse();
    // The callbacks capture this, so the subscriptions must not outlive the component; OnDestroy
    // resets both.
    m_EnterConnection = ComAnimStateEvent::animStateEnterEvent().SubscribeScoped(
        [this](engine::Animator& a, const engine::AnimatorStateInfo& i, const std::string& n) {
            OnAnimStateEnter(a, i, n);
        });
    m_ExitConnection = ComAnimStateEvent::animStateExitEvent().SubscribeScoped(
        [this](engine::Animator& a, const engine::AnimatorStateInfo& i, const std::string& n) {
            OnAnimStateExit(a, i, n);
        });
}

GameRoleControl* ShowerPlayerControl::EnsureHorse() {
    // A horse that already exists is returned untouched, so calling this before Start does not
    // produce a second one. After a failure horse0Control stays empty and the next call tries
    // again.
    if (GameRoleControl* existing = horse0Control.get()) {
        return existing;
    }
    GameRoleControl* horse = CreateHorse();
    if (horse == nullptr) {
        engine::Debug::LogError("ShowerPlayerControl->Start: the horse could not be created");
    } else {
        engine::Transform* root = animRoot ? animRoot.get() : transform();
        engine::Transform* t = horse->transform();
        // The horse is parented without keeping its world placement and then zeroed, so it stands
        // exactly on the root.
        t->SetParent(root, false);
        t->set_localPosition(engine::Vector3::zero());
        t->set_localRotation(engine::Quaternion::identity());
        if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(ControllerName())) {
            horse->SetAnimController(controller);
        }
        ColliderConfig::AddCollider(horse->gameObject());
        const int named = engine::LayerMask::NameToLayer(kPlayerLayer);
        // NameToLayer answers a negative number for an unknown name, while 0 is a valid layer,
        // hence the test for >= 0.
        ColliderConfig::SetLayer(horse->gameObject(), named >= 0 ? named : kPlayerLayerNumber);
        horse0Control = engine::Ref<GameRoleControl>(horse);
        horseAnim = horse->roleAnim;
    }
    return horse;
}

void ShowerPlayerControl::OnDestroy() {
    m_EnterConnection.Reset();
    m_ExitConnection.Reset();
}

} // namespace game
