#pragma once
// JumpScript: the behaviour of the horse test's jump animation state ("debugtools::JumpScript").
// When the state is entered it gives the take-off to the HorseControl of the animated object.
// Owned by the animator.

#include "runtime/engine/anim/StateMachineBehaviour.h"

namespace debugtools {

class JumpScript : public engine::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "debugtools::JumpScript";

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

} // namespace debugtools
