/*
 * Holds the horse's status and announces it through one setter, which the screen check uses too.
 * The model and animator getters return what InitRole found, so it has to run first.
 */
#include "game/map/RoleAiBehavior.h"

#include "game/map/ScreenViewChecker.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"

HF_REGISTER_COMPONENT(game::RoleAiBehavior)

namespace game {

void RoleAiBehavior::SetBehaviorStatus(Status status) {
    // Stored before the event is raised, so listeners that read curStatus see the new value.
    // Setting the same status again raises the event again.
    curStatus = status;
    stateStartEvent.Invoke(status);
}

void RoleAiBehavior::CheckScreenEdge() {
    const ScreenViewChecker* checker = gameObject()->GetComponentInChildren<ScreenViewChecker>(true);
    // A half visible horse is left alone. CheckVisible also answers Invisible when there is no
    // main camera.
    if (checker != nullptr && checker->CheckVisible(engine::Camera::main()) == VisibleStatus::Invisible) {
        SetBehaviorStatus(Status::MoveCenter);
    }
}

engine::GameObject* RoleAiBehavior::roleModel() const {
    return roleModel_.get();
}
engine::Animator* RoleAiBehavior::roleAnimator() const {
    return roleAnimator_.get();
}

void RoleAiBehavior::InitRole() {
    engine::Transform* own = transform();
    // The first child is taken as the model, so the order of the children matters.
    if (own->childCount() > 0) {
        roleModel_ = engine::Ref<engine::GameObject>(own->GetChild(0)->gameObject());
    }
    roleAnimator_ =
        engine::Ref<engine::Animator>(gameObject()->GetComponentInChildren<engine::Animator>(true));
}

} // namespace game
