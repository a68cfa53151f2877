#pragma once
// RuntimeAnimatorController: what an Animator plays, either an AnimatorController (the state
// machine itself) or an AnimatorOverrideController (a controller with some clips replaced). An
// engine asset: Resources owns the ones loaded from the resources folder.

#include "runtime/engine/core/Object.h"

#include <vector>

namespace engine {

class AnimationClip;
class AnimatorController;

class RuntimeAnimatorController : public Object {
public:
    std::string GetTypeName() const override { return "engine::RuntimeAnimatorController"; }

    // The clips the animator plays through this controller (after overrides), one per clip name.
    virtual std::vector<AnimationClip*> animationClips() const = 0;
    // The state machine behind the controller; null when an override controller has none.
    virtual const AnimatorController* stateMachine() const = 0;
    // The clip the animator plays for one of the state machine's clips.
    virtual AnimationClip* ResolveClip(AnimationClip* original) const { return original; }
};

} // namespace engine
