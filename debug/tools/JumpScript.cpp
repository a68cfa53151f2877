/*
 * Ties the entry of an animation state to the take-off of HorseControl, looked up on the
 * animator's own object; without one there, nothing happens.
 */
#include "debug/tools/JumpScript.h"

#include "debug/tools/HorseControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/GameObject.h"

namespace debugtools {

namespace {
// Exists for its side effect: static initialization registers the type under its name.
const bool kJumpScriptRegistered = [] {
    engine::StateMachineBehaviour::RegisterType<JumpScript>(JumpScript::kTypeName);
    return true;
}();
} // namespace

void JumpScript::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                              int layerIndex) {
    (void)stateInfo, (void)layerIndex;
    if (auto* horse = animator.gameObject()->GetComponent<HorseControl>()) {
        horse->JumpCallBack();
    }
}

} // namespace debugtools
