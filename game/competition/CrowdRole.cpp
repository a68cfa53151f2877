/*
 * Draws a new whole-number interval on reset and on each pose; a pose also fires the trigger when
 * an animator is set.
 */
#include "game/competition/CrowdRole.h"

#include "runtime/engine/core/Random.h"

namespace game {

void CrowdRole::DrawInterval() {
    _animInterval = static_cast<float>(engine::Random::Range(4, 10));
}

void CrowdRole::Reset() {
    DrawInterval();
}

void CrowdRole::PlayPose() {
    DrawInterval();
    if (engine::Animator* animator = RoleAnimator.get()) {
        animator->SetTrigger("Pos");
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CrowdRole)
