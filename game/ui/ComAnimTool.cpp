/*
 * Remembers the last state asked for and starts it from the beginning, on request and again at
 * each enabling.
 */
#include "game/ui/ComAnimTool.h"

#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"

namespace game {

// Resolved on each call, so an animator set or lost later is taken into account.
engine::Animator* ComAnimTool::Target() const {
    engine::Animator* target = animator.get();
    return target != nullptr ? target : GetComponent<engine::Animator>();
}

void ComAnimTool::PlayAnimState(const std::string& stateName) {
    curState = stateName;
    if (engine::Animator* target = Target()) {
        target->Play(stateName, -1, 0.0f);
    }
}

void ComAnimTool::OnEnable() {
    if (!curState.empty()) {
        if (engine::Animator* target = Target()) {
            target->Play(curState, -1, 0.0f);
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComAnimTool)
