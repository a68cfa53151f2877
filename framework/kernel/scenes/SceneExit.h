#pragma once
// SceneExit: the component base of scene exits. Its exit sequence marks it active, calls
// OnActivate and then waits frame by frame until the derived class sets _done. Scene transitions
// derive from it. Owned by the engine.
#include "framework/kernel/scenes/ISceneExit.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace fw {

// What a SceneExit holds once it runs; a clone of its template starts without it.
struct SceneExitHeld {
    bool _active = false;
    bool _done = false;
};

class SceneExit : public engine::MonoBehaviour,
                  public ISceneExit,
                  protected base::FreshOnCopyFields<SceneExitHeld> {
    HF_COMPONENT(SceneExit, "fw::SceneExit")
public:
    SceneExit() = default;
    SceneExit(const SceneExit&) = default;

    // A factory bound to _ExitSequence; its routines end at once when the exit is already done.
    engine::RoutineFactory ExitSequence() override;
    bool Active() const { return _active; }
    bool IsDone() const { return _done; }

protected:
    virtual engine::Routine _ExitSequence();
    virtual void OnActivate() {}

};

} // namespace fw
