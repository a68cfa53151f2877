/*
 * Builds the row of poles, places them and turns touches into at most one reported fault per run.
 * Init builds the poles, so it must come before SetSize, which raises them, and InitControl, which
 * readies them for a run. During the run TriggerEffect finds what was touched and passes a fault
 * to EnterEvent, where haveTrigger lets the first one through until InitControl clears it.
 */
#include "game/competition/RodCollisionChecker.h"

#include "game/competition/ColliderTrigger.h"
#include "game/competition/PoleControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"

namespace game {

void RodCollisionChecker::Init(int count) {
    UpdateElementCount(count);
}

void RodCollisionChecker::UpdateElementCount(int count) {
    _elementList.clear();
    engine::Transform* parent = _poleParent.get();
    PoleControl* templ = _poleTemplate.get();
    if (parent == nullptr || templ == nullptr) {
        return;
    }
    // Goes from the last child to the first because each immediate destroy shifts the later
    // indices. Every child is removed, so the template itself must not sit under the pole parent.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::Object::DestroyImmediate(parent->GetChild(i)->gameObject());
    }
    // The template is active while it is copied so that the copies come out active; afterwards it
    // is hidden again.
    templ->gameObject()->SetActive(true);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = engine::Object::Instantiate(templ->gameObject(), parent);
        _elementList.emplace_back(made->GetComponent<PoleControl>());
    }
    templ->gameObject()->SetActive(false);
}

void RodCollisionChecker::SetSize(const std::vector<float>& sizes) {
    CollisionBase::SetSize(sizes);
    // Sizes beyond the poles built have no pole to raise.
    for (size_t i = 0; i < sizes.size() && i < _elementList.size(); ++i) {
        if (PoleControl* pole = _elementList[i].get()) {
            engine::Vector3 p = pole->transform()->localPosition();
            p.y = sizes[i];
            pole->transform()->set_localPosition(p);
        }
    }
    if (engine::Transform* impact = _impactParent.get()) {
        // The world height is set before the local position is read, so the local write keeps it.
        // With a _distance of 3 the zone ends up at local z -3 and is stretched to 3.
        engine::Vector3 world = impact->position();
        world.y = 0.005f;
        impact->set_position(world);
        engine::Vector3 local = impact->localPosition();
        local.z = -static_cast<float>(_distance);
        impact->set_localPosition(local);
        impact->set_localScale({1.0f, 1.0f, static_cast<float>(_distance)});
    }
}

void RodCollisionChecker::InitControl() {
    CollisionBase::InitControl();
    for (const auto& ref : _elementList) {
        if (PoleControl* pole = ref.get()) {
            pole->Init();
        }
    }
    if (engine::Transform* impact = _impactParent.get()) {
        impact->gameObject()->SetActive(false);
    }
    if (engine::Collider* collider = _impactTrigger.get()) {
        // Arms the impact zone again, since TriggerEffect turns this flag off once the zone has
        // been hit.
        collider->set_isTrigger(true);
    }
    haveTrigger = false;
}

void RodCollisionChecker::TriggerEffect(ColliderTrigger& trigger) {
    engine::GameObject* touched = trigger.gameObject();
    for (const auto& ref : _elementList) {
        PoleControl* pole = ref.get();
        if (pole == nullptr || !pole->PoleCollider || pole->PoleCollider->gameObject() != touched) {
            continue;
        }
        // A pole already down is ignored. Later poles still fall when touched, though EnterEvent
        // no longer reports them.
        if (pole->IsStanding()) {
            pole->DoColliderEffect();
            EnterEvent(trigger);
        }
        return;
    }
    engine::Collider* impact = _impactTrigger.get();
    if (impact != nullptr && impact->gameObject() == touched && impact->isTrigger()) {
        impact->set_isTrigger(false);
        if (engine::Transform* parent = _impactParent.get()) {
            parent->gameObject()->SetActive(false);
        }
        EnterEvent(trigger);
    }
}

void RodCollisionChecker::EnterEvent(ColliderTrigger& trigger) {
    if (haveTrigger) {
        return;
    }
    // Set before the event is passed on, so that a further touch raised while it is handled is
    // already stopped.
    haveTrigger = true;
    CollisionBase::EnterEvent(trigger);
}

} // namespace game

HF_REGISTER_COMPONENT(game::RodCollisionChecker)
