/*
 * Fits a trigger obstacle to its sizes and runs its sequence of standby, armed and crashed.
 * SetSize keeps the bar's look, its collider and the switch zone in step. InitControl puts the
 * obstacle back to standby, and TriggerEffect then moves it on as trigger volumes report in, each
 * step happening once until the next InitControl.
 */
#include "game/competition/TriggerCollisionChecker.h"

#include "game/competition/ColliderTrigger.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/BoxCollider.h"
#include "runtime/engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

namespace game {

TriggerCollisionChecker::TriggerCollisionChecker(const TriggerCollisionChecker&) = default;

void TriggerCollisionChecker::SetSize(const std::vector<float>& sizes) {
    if (sizes.size() < 2) {
        // A trigger obstacle needs its bar height and switch distance; anything less is left alone.
        return;
    }
    // The clamp works on a copy, so the caller's list stays as it was while the base class gets
    // the height really used.
    std::vector<float> kept = sizes;
    const float height = std::clamp(kept[0], kMinHeight, kMaxHeight);
    kept[0] = height;
    CollisionBase::SetSize(kept);
    if (engine::SkinnedMeshRenderer* bar = _mainRoot.get()) {
        // Maps the height range to a weight of 0 to 100: a height of 1.1 gives 0.9 / 1.8 * 100 =
        // 50.
        bar->SetBlendShapeWeight(0, (height - kMinHeight) / (kMaxHeight - kMinHeight) * 100.0f);
    }
    if (engine::BoxCollider* collider = _mainCollider.get()) {
        engine::Vector3 size = collider->size();
        size.y = height;
        collider->set_size(size);
        engine::Vector3 center = collider->center();
        // Half the height as centre keeps the box's bottom at local y 0.
        center.y = height / 2.0f;
        collider->set_center(center);
    }
    if (engine::Transform* zone = _switch.get()) {
        engine::Vector3 pos = zone->localPosition();
        pos.z = -kept[1];
        zone->set_localPosition(pos);
    }
}

void TriggerCollisionChecker::InitControl() {
    haveTriggerSwitch = false;
    _trapHaveTrigger = false;
    haveTrigger = false;
    CollisionBase::InitControl();
    PlayState("standby");
}

void TriggerCollisionChecker::TriggerEffect(ColliderTrigger& trigger) {
    if (trigger.Type() == TriggerType::Switch) {
        if (!haveTriggerSwitch) {
            haveTriggerSwitch = true;
            PlayState("play");
        }
        return;
    }
    // A trap touched before the switch is ignored, as is a second touch.
    if (trigger.Type() == TriggerType::Trap && haveTriggerSwitch && !_trapHaveTrigger) {
        _trapHaveTrigger = true;
        haveTrigger = true;
        PlayState("crash");
        EnterEvent(trigger);
    }
}

void TriggerCollisionChecker::PlayState(const std::string& state) {
    // Recorded even when no animator can play it, so animState() still answers.
    _animState = state;
    engine::Animator* anim = _triggerAnim.get();
    // Templates without a controller (tools, tests) have nothing to play.
    if (anim != nullptr && anim->runtimeAnimatorController() != nullptr) {
        anim->Play(state);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::TriggerCollisionChecker)
