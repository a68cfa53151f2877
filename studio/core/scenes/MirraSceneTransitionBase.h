#pragma once
// MirraSceneTransitionBase: the base of the visual transition (a loading screen) inside the scene
// switch's template. The switch runs TransitionInAsync before it unloads the old scene and
// TransitionOutAsync after the new one is ready. The base routines end at once; the game supplies
// the concrete transition. Owned by the engine (a component of the switch's template).

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>

namespace studio {

class MirraSceneTransitionBase : public engine::MonoBehaviour {
    HF_COMPONENT(MirraSceneTransitionBase, "studio::MirraSceneTransitionBase")
public:
    MirraSceneTransitionBase() = default;
    MirraSceneTransitionBase(const MirraSceneTransitionBase& other) = default;

    virtual engine::Routine TransitionInAsync();
    virtual engine::Routine TransitionOutAsync();
    // Runs the routine on this transition, then the end action (none allowed).
    void TransitionIn(std::function<void()> end);
    void TransitionOut(std::function<void()> end);
};

} // namespace studio
