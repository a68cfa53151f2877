/*
 * Forwards the contacts of one trigger volume to its obstacle's CollisionBase, handing itself over
 * so that the receiver can read the volume's type. With no CollisionBase set or found, contacts
 * are dropped.
 */
#include "game/competition/ColliderTrigger.h"

#include "game/competition/CollisionBase.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/physics/Collider.h"

namespace game {

void ColliderTrigger::Awake() {
    if (!_collisionBase) {
        _collisionBase = gameObject()->GetComponentInParent<CollisionBase>(true);
    }
}

void ColliderTrigger::OnTriggerEnter(engine::Collider* other) {
    if (CollisionBase* base = _collisionBase.get()) {
        base->TriggerEnter(*this, other);
    }
}

void ColliderTrigger::OnTriggerExit(engine::Collider* other) {
    if (CollisionBase* base = _collisionBase.get()) {
        base->TriggerExit(*this, other);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ColliderTrigger)
