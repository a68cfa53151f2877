/*
 * Resets a rod obstacle by giving each rod that still exists its zero local pose under its parent;
 * for other obstacle types InitControl does nothing.
 */
#include "game/competition/CompetitionObstacleControl.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Rigidbody.h"

namespace game {

void CompetitionObstacleControl::InitControl() {
    if (obsType != ObstacleType::Rod) {
        return;
    }
    for (const auto& ref : rodModels) {
        engine::GameObject* rod = ref.get();
        if (rod == nullptr) {
            continue;
        }
        // A knocked rod may still be moving; without clearing both velocities it would drift or
        // spin away again from its rest pose.
        if (auto* body = rod->GetComponent<engine::Rigidbody>()) {
            body->set_velocity(engine::Vector3::zero());
            body->set_angularVelocity(engine::Vector3::zero());
        }
        rod->transform()->set_localPosition(engine::Vector3::zero());
        rod->transform()->set_localRotation(engine::Quaternion::identity());
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CompetitionObstacleControl)
