/*
 * Gives each animator found under it a CrowdRole that points back to that animator, and keeps
 * references to those roles in the order found.
 */
#include "game/competition/CrowdControl.h"

#include "game/competition/CrowdRole.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/GameObject.h"

namespace game {

void CrowdControl::Start() {
    for (engine::Animator* animator : GetComponentsInChildren<engine::Animator>(true)) {
        auto* role = animator->gameObject()->AddComponent<CrowdRole>();
        role->RoleAnimator = engine::Ref<engine::Animator>(animator);
        _allCrowds.emplace_back(role);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CrowdControl)
