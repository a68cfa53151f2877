#pragma once
// AnimatorSystem: the per-engine service that steps every enabled Animator and legacy Animation in
// the engine's Animation phase, in the order they were first enabled, and carries the engine-wide
// state events of StateEventBehaviour. BindAnimation installs it (and the asset loaders of
// animator controllers, override controllers and clips); the program and the test fixture call it
// once per engine. Owned by the engine's services.

#include "runtime/base/Event.h"
#include "runtime/engine/anim/StateMachineBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {

class Animation;
class Animator;
class Engine;

class AnimatorSystem {
public:
    // Every state event of every animator of the engine.
    base::Event<const AnimatorStateEvent&> stateEvent;

    // Called by the components when they are enabled; listing twice is harmless.
    void Add(Animator& animator);
    void Add(Animation& animation);
    // One step of every listed component with this frame's delta time.
    void Step();

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

// Installs the AnimatorSystem on the engine and its Animation-phase hook; registers the asset
// loaders. Idempotent.
void BindAnimation(Engine& engine);

} // namespace engine
