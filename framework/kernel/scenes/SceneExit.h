#pragma once
// SceneExit: the component base of scene exits. Its exit sequence marks it active, calls
// OnActivate and then waits frame by frame until the derived class sets _done. Scene transitions
// derive from it. Owned by the engine.
#include "framework/kernel/scenes/ISceneExit.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace fw {

class SceneExit : public engine::MonoBehaviour, public ISceneExit {
    HF_COMPONENT(SceneExit, "fw::SceneExit")
public:
    SceneExit() = default;
    SceneExit(const SceneExit& other) : engine::MonoBehaviour(other) {}

    // A factory bound to _ExitSequence; its routines end at once when the exit is already done.
    engine::RoutineFactory ExitSequence() override;
    bool Active() const { return _active; }
    bool IsDone() const { return _done; }

protected:
    virtual engine::Routine _ExitSequence();
    virtual void OnActivate() {}

    bool _active = false;
    bool _done = false;
};

} // namespace fw
