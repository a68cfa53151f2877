/*
 * Plays an animation state on the stop sign and switches its collider to match; the two references
 * are checked separately, so a missing one does not stop the other, and a state other than "show"
 * or "hide" leaves the collider as it was.
 */
#include "game/map/GameCarStopSignView.h"

#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/physics/Collider.h"

HF_REGISTER_COMPONENT(game::GameCarStopSignView)

namespace game {

void GameCarStopSignView::PlayAnim(std::string_view state, float normalizedTime) {
    if (engine::Animator* animator = m_StopSignanimator.get()) {
        animator->Play(state, 0, normalizedTime);
    }
    if (engine::Collider* collider = m_StopSignCollider.get()) {
        if (state == "show") {
            collider->set_enabled(true);
        } else if (state == "hide") {
            collider->set_enabled(false);
        }
    }
}

} // namespace game
