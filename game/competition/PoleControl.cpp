/*
 * Switches a pole between a weightless trigger and a falling solid body. The collider's trigger
 * flag is the only record of which state it is in, so Init re-arms it and DoColliderEffect uses it
 * up.
 */
#include "game/competition/PoleControl.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Rigidbody.h"

namespace game {

void PoleControl::Init() {
    engine::Rigidbody* body = PoleRigidbody.get();
    if (body == nullptr) {
        return;
    }
    if (!PoleCollider) {
        PoleCollider = body->gameObject()->GetComponent<engine::Collider>();
    }
    // Motion left from an earlier fall would otherwise carry the re-armed pole away.
    body->set_velocity(engine::Vector3::zero());
    body->set_angularVelocity(engine::Vector3::zero());
    body->transform()->set_localPosition(engine::Vector3::zero());
    body->transform()->set_localEulerAngles(engine::Vector3::zero());
    body->set_useGravity(false);
    body->gameObject()->set_layer(StandingLayer);
    if (engine::Collider* collider = PoleCollider.get()) {
        collider->set_isTrigger(true);
    }
}

bool PoleControl::IsStanding() const {
    engine::Collider* collider = PoleCollider.get();
    return collider != nullptr && collider->isTrigger();
}

void PoleControl::DoColliderEffect() {
    if (!IsStanding()) {
        return;
    }
    engine::Rigidbody* body = PoleRigidbody.get();
    // Clearing the flag first makes later contacts return early until Init runs again.
    PoleCollider->set_isTrigger(false);
    if (body == nullptr) {
        return;
    }
    body->gameObject()->set_layer(0);
    body->set_useGravity(true);
    // The offset is in world axes: with forward (0, 0, 1) the impulse is (0, -0.5, 1.4) * 5 = (0,
    // -2.5, 7).
    const engine::Vector3 push = (body->transform()->forward() + engine::Vector3(0.0f, -0.5f, 0.4f)) * 5.0f;
    body->AddForce(push, engine::ForceMode::Impulse);
}

} // namespace game

HF_REGISTER_COMPONENT(game::PoleControl)
